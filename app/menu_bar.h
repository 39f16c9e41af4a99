// The menu bar "VERTICELLO" as the program loads it: the resource's popups
// with the algorithm commands of their table at the top of Applicationi, the
// later ones in a submenu per theme.
#pragma once

#include "platform/resource_types.h"

extern const platform::MenuTemplate kVerticelloMenu;
