#pragma once

// Everything a screen is built with. For example:
//
//     using namespace ui;
//     const Screen screen = AddScreen(root, "Vault", order::kPanels);
//     const Modal modal = AddModal(screen.root, "Vault", {860, 900});
//     AddIcon(modal.card, Top(0, -260, 240, 240), "💰");
//     vault.amount = AddLabel(modal.card, At(0, -20, 700, 100), "0", 80);
//     AddAdButton(modal.card, Bottom(0, 130, 480, 140), "Collect").onClick.Subscribe(vault, &Vault::Collect);
//     modal.close.onClick.Subscribe(vault, &Vault::Hide);
//     screen.SetShown(false);

#include "content/kit/ui/Buttons.h"
#include "content/kit/ui/CanvasOrder.h"
#include "content/kit/ui/Containers.h"
#include "content/kit/ui/Elements.h"
#include "content/kit/ui/Gauges.h"
#include "content/kit/ui/WorldUi.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/PressArea.h"
