#pragma once
// Characters a face maps to a glyph with nothing in it are drawn from another
// face. The system's CJK face maps some characters the programs show to empty
// outlines: "℃" and "℉", the Roman numerals Ⅴ and Ⅹ, the pinyin vowels with
// the third tone (ǎ ǐ ǒ ǔ ǘ ǚ ǜ), "Å", "∼". The toolkit falls back to another
// face only where a face has no glyph for a character at all, so these would
// show as blanks. The platform answers the toolkit's character lookups of
// FreeType itself (`FT_Get_Char_Index`, which the program's own definition
// stands in for) and says "no glyph" for a character whose glyph in the face
// is empty, unless the character is one meant to show nothing (spaces,
// joiners, marks of direction); every other lookup is FreeType's own answer.
// Finds FreeType's own lookup, so that the first text measured does not; on
// the font thread, before the toolkit is up.
void FindFreeTypeCharacterLookup();
