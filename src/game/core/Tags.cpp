#include "game/core/Tags.h"
