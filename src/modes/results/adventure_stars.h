// How an adventure level's stars get from its end back to the map.
#pragma once

namespace voidlark {

/// Stores that the level at this index has won a star. Its stars stay as they are until the map applies it, since the
/// unlock check tells a first win by them; and being stored, the star survives a window closed on the victory screen.
void StorePendingStar(int level_index);
/// For the adventure map: adds the pending star, if any, once and up to three. Returns whether a star was added.
bool ApplyPendingStar();

/// Writes back the stars that the map noted when the level was chosen. Does nothing outside an adventure level, where
/// the note is an old one.
void RestoreSavedStars();
/// Writes them back in any state, and clears the note.
void RestoreAndForgetSavedStars();

}  // namespace voidlark
