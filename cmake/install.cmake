# The game finds its files in ../share/quillane, seen from itself. The folders below the prefix are therefore fixed, and
# the installed tree can be moved as a whole.
install(TARGETS quillane RUNTIME DESTINATION bin)
install(DIRECTORY content DESTINATION share/quillane PATTERN sounds EXCLUDE)
install(DIRECTORY ${QUILLANE_SHARE_DIR}/sounds DESTINATION share/quillane)

file(REAL_PATH ${QUILLANE_FONT} font)
install(FILES ${font} DESTINATION share/quillane/fonts)
# The font's licence asks to travel with it.
install(FILES /usr/share/doc/fonts-dosis/copyright DESTINATION share/quillane/fonts OPTIONAL)

install(FILES src/app/quillane.desktop DESTINATION share/applications)
install(FILES content/sprites/ui/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillane.svg)
