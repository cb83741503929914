// Temporary: the platform's print dialogs refer to a printer accessor whose
// source is not in the layer yet. A weak stand-in lets test programs that use
// message boxes link; the layer's own definition replaces it once it exists.
// Only the symbol matters here (the return type is not part of it); nothing
// in these tests opens a print dialog.
__attribute__((weak)) int& SharedPrinter() {
  static int none = 0;
  return none;
}
