/*
 * Adds the developer tools under one object: a log history, a material collector, a debug manager
 * and a hidden spot in the corner. The console is not built at once but described by a prefab,
 * which DebugManager holds. When a copy is made, BuildConsole lays out its panel and tab and links
 * it to the shared history. The debug behaviour is Normal on a development build and Release
 * otherwise.
 */
#include "content/screens/services/DeveloperTools.h"

#include "content/kit/UiKit.h"
#include "engine/core/Outside.h"
#include "engine/ui/PressArea.h"
#include "game/devtools/DebugHandler.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/LogConsole.h"
#include "game/devtools/MaterialCollector.h"

namespace brumvale {
namespace {

using namespace ui;

void BuildRow(Object& row) {
    row.Add<Rect>(Vec2(940, 76));
    AddPlate(row, Stretch(), palette::kWhite.WithAlpha(0.07f), 14);
    AddParagraph(row, Inset(18, 2, 18, 2), "", 29).style.align = TextAlign::Left;
}

void BuildConsole(Object& copy, LogHistory& history) {
    Object& screen = AddScreen(copy, "Screen", order::kConsole).root;
    Object& panel = AddCard(screen, Bottom(0, 620, 1000, 1160), palette::kInk);
    panel.Add<PressArea>();
    AddLabel(panel, TopLeft(240, -70, 400, 80), "Log", 56, palette::kWhite, TextAlign::Left);

    auto& console = copy.Add<LogConsole>();
    console.history = history;
    console.panel = panel;
    console.list = AddScrollList(panel, Inset(20, 140, 20, 24), 6).view;
    console.row = Prefab("Line", BuildRow);
    console.levelColors = {palette::kSilver, palette::kYellow, palette::kRed.Lighter(0.4f), palette::kPink};
    console.closeButton = AddCloseButton(panel, TopRight(-76, -72, 96, 102));
    // The tab hangs on the screen and not on the panel, so hiding the panel does not take it away.
    console.openTab = AddButton(screen, BottomLeft(100, 64, 150, 84), "Log", palette::kSlate);
    console.closeButton->onClick.Subscribe(console, [&console] { console.SetOpen(false); });
    console.openTab->onClick.Subscribe(console, [&console] { console.SetOpen(true); });
}

}  // namespace

void BuildDeveloperTools(Object& root) {
    Object& tools = root.AddChild("DeveloperTools");
    auto& history = tools.Add<LogHistory>();
    tools.Add<MaterialCollector>();

    // The log stays on in every build: it is all a player can send us.
    auto& debug = tools.Add<DebugManager>();
    using enum DebugManager::Behaviour;
    debug._behaviour = Outside().device.developmentBuild ? Normal : Release;
    // Runs whenever a copy is made, not here. The history lives on the tools object and not in the
    // copy, so destroying a console does not destroy the log.
    debug._debugConsole = Prefab("LogConsole", [&history](Object& copy) { BuildConsole(copy, history); });

    // Behind the HUD, so that it can never take a press from a button.
    Object& screen = AddScreen(tools, "HiddenSpot", order::kHud - 1).root;
    AddElement(screen, TopLeft(80, -80, 160, 160)).Add<DebugHandler>();
}

}  // namespace brumvale
