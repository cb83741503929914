#pragma once
// What the layer's dialogs and menus need of its forms.
class QWidget;
class TForm;

// The window a message box or a colour, font or file dialog opens above and
// centred on: the active form's, else the main form's; nullptr when neither
// is shown.
QWidget* BoxOwnerWindow();

// The main form, when the keys of `form`, another window beside it (a tool
// window such as a parts box or a drawing board), reach its menu: the main
// form shown and enabled, and no modal form holding the program. Else null.
TForm* MainFormBeside(TForm* form);
