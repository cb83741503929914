#pragma once
// What the layer's dialogs need of its forms.
class QWidget;

// The window a message box or a colour, font or file dialog opens above and
// centred on: the active form's, else the main form's; nullptr when neither
// is shown.
QWidget* BoxOwnerWindow();
