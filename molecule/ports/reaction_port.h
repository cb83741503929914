#pragma once
// The reaction commands of the Edit menu, as the main window's menu handlers
// call them: the additions and the bond breaking ("加成", "断裂"), the
// hydroxyl dehydrogenation ("羟基脱氢") and the eliminations ("消去"). The
// reactions library installs its implementation; until then every command
// does nothing.
namespace molecule {

class ReactionPort {
public:
  virtual ~ReactionPort() = default;
  virtual void HH1Click() {}    // "H-H    加成"
  virtual void HH2Click() {}    // "H-Cl   加成"
  virtual void HBr1Click() {}   // "H-Br   加成"
  virtual void ClCl1Click() {}  // "Cl-Cl  加成"
  virtual void BrBr1Click() {}  // "Br-Br  加成"
  virtual void HOH1Click() {}   // "H-OH   加成"
  virtual void N32Click() {}    // "断裂"
  virtual void N67Click() {}    // "羟基脱氢"
  virtual void N69Click() {}    // "消去" → "H-X"
  virtual void N82Click() {}    // "消去" → "H-OH"
  virtual void HH3Click() {}    // "消去" → "H-H"
};

// The do-nothing commands (shared, stateless).
ReactionPort* default_reaction_port();

}  // namespace molecule
