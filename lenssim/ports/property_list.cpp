/*
 * Finds property rows by scanning for the key, so the first of two equal keys wins. An unknown key
 * reads as an empty string or a null pointer, and setting it changes nothing and adds no row.
 */
#include "lenssim/ports/property_list.h"

namespace lenssim {

PropertyRow* PropertyList::Find(const AnsiString& key) {
  for (auto& r : rows_)
    if (r.Key == key) return &r;
  return nullptr;
}

const PropertyRow* PropertyList::Find(const AnsiString& key) const {
  for (const auto& r : rows_)
    if (r.Key == key) return &r;
  return nullptr;
}

AnsiString PropertyList::Value(const AnsiString& key) const {
  const PropertyRow* r = Find(key);
  return r ? r->Value : AnsiString();
}

void PropertyList::SetValue(const AnsiString& key, const AnsiString& value) {
  if (PropertyRow* r = Find(key)) r->Value = value;
}

ItemProp* PropertyList::ItemProps(const AnsiString& key) {
  PropertyRow* r = Find(key);
  return r ? &r->Props : nullptr;
}

}  // namespace lenssim
