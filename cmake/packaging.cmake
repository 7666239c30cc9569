# The Debian package (tools/package.sh): the two programs, the skins and what dist/
# installs, under /usr, with the libraries it needs worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME falblok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Falblok trainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practice trainer for a two-well falling-block puzzle game")
# The extended description, in lines of less than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Pieces of four blocks fall into a well; full rows vanish, and clearing two or"
    "more rows at once sends garbage rows to the opponent: a garbage generator or"
    "the replay of a recorded game. Every game is recorded and replays exactly; the"
    "best enter a top-100 table, and every game is kept in a history. A viewer"
    "steps through any recorded game and plays on from any moment."
    "Includes falblok-tool, the game's rules on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Falblok developers <maintainers@falblok.org>")
# The window needs Qt's platform plugins and the SQLite driver of Qt SQL (the game
# history), which no library links; the rest is found by
# dpkg-shlibdeps and added to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
