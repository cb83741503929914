#pragma once
// The model steps of the main window's edit commands: what its handlers of
// these names do to the tables, with the window, scene and undo list reached
// through the world's ports.
#include <cstdint>
#include <string>

#include "molecule/model/world.h"

namespace molecule {

// Message ids of the edit commands.
inline constexpr int MSG_INVALID_CONNECTION = 11;  // "这是一个无效的连接"
inline constexpr int MSG_CANNOT_DELETE = 20;       // "不能删除该原子"
inline constexpr int MSG_FORMULA_TITLE = 45;       // "当前分子的分子式："

// Rows a successful attachment of ConnectMode adds (-1: no such mode).
int rows_added(uint8_t connect_mode);

// Attaches the group of ConnectMode to the picked end, counts the new rows,
// reports a refusal, centres the molecules, clears the pick and writes an
// undo snapshot.
void AttachGroup(World& w);
// A group tool button or halogen menu item choosing `mode`; `selected_name` is
// the name of the selected scene object (vinyl and ethynyl refuse a halogen end).
void GroupToolClick(World& w, uint8_t mode, const std::string& selected_name);
// The delete command.
void SpeedButton20Click(World& w);
// The molecular-formula command: writes the formula into status-bar panel 1.
void N111Click(World& w);

// Clears the Drawn and Moved marks of every row and slot in use.
void ClearMarks(World& w);

}  // namespace molecule
