#pragma once
// The thirteen small object kinds in one list. Everything that treats them
// alike — the world's tables and presence flags, emptying the world, the
// snapshot of Run, the sub-step's enable switches, the presence flags of the
// preparation — expands this list, so a kind is never left out of one of
// them. Each entry gives the record type, the prefix of its names (`z` gives
// z_tab, z_names, z_count, has_z, protect.z) and its display-list kind code.
#include "mechsim/model/records_display.h"
#include "mechsim/model/records_kinds.h"

#define MECHSIM_SMALL_KINDS(X)            \
  X(Z_OBJ, z, DK_DAMPING)                 \
  X(M_OBJ, m, DK_GRAVITATION)             \
  X(E_OBJ, e, DK_POINT_CHARGE)            \
  X(EA_OBJ, ea, DK_UNIFORM_E)             \
  X(BA_OBJ, ba, DK_UNIFORM_B)             \
  X(TH_OBJ, th, DK_HANGING_SPRING)        \
  X(E_TH_OBJ, e_th, DK_CONNECTING_SPRING) \
  X(TB_OBJ, tb, DK_STRAIGHT_TRACK)        \
  X(CT_OBJ, ct, DK_ARC_TRACK)             \
  X(SH_OBJ, sh, DK_HANGING_STRING)        \
  X(E_SH_OBJ, e_sh, DK_CONNECTING_ROPE)   \
  X(GAN_OBJ, gan, DK_HANGING_ROD)         \
  X(E_GAN_OBJ, e_gan, DK_CONNECTING_ROD)
