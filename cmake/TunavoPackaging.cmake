# Installs the application and builds a Debian package of it with CPack:
#   cmake --install build --prefix /some/prefix
#   cd build && cpack -G DEB
install(TARGETS tunavo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_PACKAGE_NAME tunavo)
set(CPACK_PACKAGE_VENDOR Brambleworks)
set(CPACK_PACKAGE_CONTACT "Brambleworks <support@brambleworks.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download music from web pages and convert media files to audio")
set(CPACK_PACKAGE_DESCRIPTION
    "Paste the address of a page of a video, streaming or audio-sharing site and get its music\n\
as a tagged audio file in the format and quality you chose, with its lyrics; enumerate\n\
playlists, albums and channels; convert local audio and video files to audio.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tunavo)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the binaries link are found by dpkg-shlibdeps; what the application runs or
# loads at run time is named here, by Debian 12 package names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ffmpeg, yt-dlp, python3, gpgv, libsecret-1-0, fonts-noto-cjk, libqt5svg5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring, xdg-utils")
include(CPack)
