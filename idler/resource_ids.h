// Ids of the program's resources, shared by the resource script and the code that loads them.
#pragma once

// The lowest icon id is the one Windows shows for the exe.
#define IDI_PANEL 1
#define IDB_BACKGROUND 101
