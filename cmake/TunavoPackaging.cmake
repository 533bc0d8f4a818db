# Installs the application and builds a Debian package of it with CPack:
#   cmake --install build --prefix /some/prefix
#   cd build && cpack -G DEB
install(TARGETS tunavo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_PACKAGE_NAME tunavo)
set(CPACK_PACKAGE_VENDOR Brambleworks)
set(CPACK_PACKAGE_CONTACT "Brambleworks <support@brambleworks.invalid>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brambleworks.org/tunavo/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download music from web pages and convert media files to audio")
set(CPACK_PACKAGE_DESCRIPTION
    "Paste the address of a page of a video, streaming or audio-sharing site and get its music\n\
as a tagged audio file in the format and quality you chose, with its lyrics; enumerate\n\
playlists, albums and channels; convert local audio and video files to audio.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tunavo)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the binaries link are found by dpkg-shlibdeps, by the names of the release the
# package is built on. What the application runs or loads at run time is named here: the
# programs by their names, which every release shares; the libraries it loads by the package
# that holds them here, since releases rename libraries (Debian 13's 64-bit time).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The package that holds a file matching pattern on this system, else fallback.
function(tunavo_package_holding var pattern fallback)
    set(package ${fallback})
    execute_process(COMMAND dpkg-query --search ${pattern}
        OUTPUT_VARIABLE found ERROR_QUIET RESULT_VARIABLE status)
    if(status EQUAL 0)
        string(REGEX MATCHALL "[^\n]+" lines "${found}")
        foreach(line IN LISTS lines)
            # "package:arch: path" or "one, other: path"; lines on diversions come first.
            if(NOT line MATCHES "^diversion" AND line MATCHES "^([a-z0-9][a-z0-9.+-]+)[:,]")
                set(package ${CMAKE_MATCH_1})
                break()
            endif()
        endforeach()
    endif()
    set(${var} ${package} PARENT_SCOPE)
endfunction()

# Whether this system's package manager knows a package: installed here or in its sources.
function(tunavo_package_known var package)
    set(known FALSE)
    execute_process(COMMAND dpkg-query --show ${package}
        OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE installed)
    execute_process(COMMAND apt-cache show --no-all-versions ${package}
        OUTPUT_VARIABLE described ERROR_QUIET RESULT_VARIABLE status)
    if(installed EQUAL 0 OR (status EQUAL 0 AND described MATCHES "Package: "))
        set(known TRUE)
    endif()
    set(${var} ${known} PARENT_SCOPE)
endfunction()

# QtKeychain loads libsecret when it first reaches the keyring; the SVG icon engine is a plugin.
# This machine's architecture only: another's copy (a 32-bit library package) never counts.
tunavo_package_holding(TUNAVO_DEB_LIBSECRET "*/${CMAKE_LIBRARY_ARCHITECTURE}/libsecret-1.so.0" libsecret-1-0)
tunavo_package_holding(TUNAVO_DEB_QTSVG
    "*/${CMAKE_LIBRARY_ARCHITECTURE}/qt5/plugins/iconengines/libqsvgicon.so" libqt5svg5)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ffmpeg, yt-dlp, python3, gpgv, ${TUNAVO_DEB_LIBSECRET}, fonts-noto-cjk, ${TUNAVO_DEB_QTSVG}")

# Today's yt-dlp needs a JavaScript runtime for the biggest video site; QuickJS is the one
# Debian packages (from Debian 13 on), so it is recommended where the release has it.
set(tunavo_deb_recommends gnome-keyring xdg-utils)
tunavo_package_known(TUNAVO_DEB_HAS_QUICKJS quickjs)
if(TUNAVO_DEB_HAS_QUICKJS)
    list(APPEND tunavo_deb_recommends quickjs)
endif()
list(JOIN tunavo_deb_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
