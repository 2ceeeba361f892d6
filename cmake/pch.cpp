// The one source of the precompiled-header target; the headers come from
// CMakeLists.txt.
