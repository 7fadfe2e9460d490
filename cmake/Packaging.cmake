# The Debian package: `cpack -G DEB` in a build folder makes lumora-installer_<version>_<arch>.deb
# with what `cmake --install` puts under /usr (the front ends, the agent and the helper in
# libexec, the desktop entry, icon and metainfo) and the polkit action, the string tables being
# compiled into the programs. Its run-time dependencies are the shared libraries' packages
# (dpkg-shlibdeps) and the programs the installer starts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora-installer)
set(CPACK_PACKAGE_VERSION "${LUMORA_INSTALLER_VERSION}")
set(CPACK_PACKAGE_VENDOR Lumora)
set(CPACK_PACKAGE_CONTACT "Lumora Installer maintainers <maintainers@lumora.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The synopsis, and the long description whose lines CPack indents (an empty one ends a
# paragraph).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "web installer of the Lumora Browser")
set(CPACK_PACKAGE_DESCRIPTION
    "The installer fetches the current build of the Lumora Browser for this
computer from the vendor's servers, checks its signature and digest, unpacks
it and installs it for all users, asking for an administrator's authorization
through polkit when the user is not one. It speaks the user's language.

This package holds the windowed installer, the console installer, and the
privileged agent and helper that install as root.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMORA_LEGAL_HOST}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: unzip and pkexec, which the installer starts; the window system's Qt
# platform plugins, without which the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "unzip, pkexec, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Every file stripped but the helper, which the agent knows by the SHA-256 of its build
# (install(FILES) in Install.cmake leaves it as built).
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
