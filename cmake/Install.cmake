# `cmake --install`: the game, its data tree, the desktop entry, the icons, the AppStream metadata,
# the manual page and the licence, each in its standard place under the prefix (GNUInstallDirs, so
# a packager may move any of them), and DESTDIR honoured for staging.
set(TESSARO_APP_ID io.github.tessaro.PuzzleGame)
set(TESSARO_HOMEPAGE "https://tessaro.github.io/puzzle-game" CACHE STRING
    "The game's home page, under which its screenshots are published (screenshots/*.jpg)")
set(CMAKE_INSTALL_DOCDIR "share/doc/tessaro-puzzle-game" CACHE PATH "The game's documentation and licence")
include(GNUInstallDirs)

set(TESSARO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tessaro-puzzle-game")
# The game finds its installed data from where its executable lies, so the installed tree can move.
file(RELATIVE_PATH data_from_bin
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tessaro-puzzle-game")
target_compile_definitions(tessaro_app PRIVATE TESSARO_DATA_FROM_BIN="${data_from_bin}")

install(TARGETS tessaro_game RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${TESSARO_DATA}/" DESTINATION "${TESSARO_INSTALL_DATADIR}")

install(FILES "dist/${TESSARO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
set(metainfo "${CMAKE_BINARY_DIR}/${TESSARO_APP_ID}.metainfo.xml")
configure_file("dist/${TESSARO_APP_ID}.metainfo.xml.in" "${metainfo}" @ONLY)
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icons are drawn by the data generator into the data tree (gfx/icon/), where the game also
# takes its window's icon from.
foreach(size 16 32 48 64 128 256)
    install(FILES "${TESSARO_DATA}/gfx/icon/${size}x${size}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        RENAME "${TESSARO_APP_ID}.png")
endforeach()
install(FILES "${TESSARO_DATA}/gfx/icon/scalable.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${TESSARO_APP_ID}.svg")

install(FILES "dist/tessaro.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# The font's licence lies beside the font in the data tree (gfx/bluehigh-LICENSE.txt).
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
