# The programs look for content in ../share/quillane, seen from themselves. In the build tree that folder links to the
# authored content, so an edit shows at the next launch, and it holds what the build makes or copies.
set(QUILLANE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/quillane)
file(MAKE_DIRECTORY ${QUILLANE_SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUILLANE_SHARE_DIR}/content SYMBOLIC)

find_file(QUILLANE_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis DOC "From the package fonts-dosis" REQUIRED)
file(COPY ${QUILLANE_FONT} DESTINATION ${QUILLANE_SHARE_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
