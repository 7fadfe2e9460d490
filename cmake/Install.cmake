# `cmake --install` (any prefix; /usr/local by default): the two front ends in bin/, the agent
# and the helper in libexec/lumora-installer/ (root's when root installs, not writable by group
# or others), and the polkit action that names the installed agent in the folder polkitd reads.
# The helper is installed as built: stripping it would change the SHA-256 the agent trusts.
include(GNUInstallDirs)

set(LUMORA_POLKIT_ACTIONS_DIR "/usr/share/polkit-1/actions" CACHE PATH
    "Where polkitd reads its actions (outside the prefix: polkitd reads only there)")

install(TARGETS lumora-installer lumora-console-installer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lumora-privileged-agent
        RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lumora-installer
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                    WORLD_EXECUTE)
# As a file, not a target: `--strip` (and the package's stripping) leaves it as built.
install(FILES $<TARGET_FILE:org.lumora.webinstaller.helper>
        DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lumora-installer
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                    WORLD_EXECUTE)

# Written when installing, so that the action names the agent under the prefix given then; its
# message is the administrator's prompt in every language of the string tables.
list(JOIN LUMORA_TS_FILES "\" \"" _lumora_ts)
install(CODE "
  set(agent \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/lumora-installer/lumora-privileged-agent\")
  set(policy \"\$ENV{DESTDIR}${LUMORA_POLKIT_ACTIONS_DIR}/org.lumora.webinstaller.bless-helper.policy\")
  message(STATUS \"Installing: \${policy}\")
  execute_process(COMMAND \"${Python3_EXECUTABLE}\" \"${LUMORA_STRING_TABLES_SCRIPT}\" polkit
                          \"\${policy}\" \"\${agent}\" \"${_lumora_ts}\"
                  COMMAND_ERROR_IS_FATAL ANY)
")

# The desktop's view of the windowed installer: a desktop entry that starts the installed program
# by its full path (so that a prefix outside PATH works too), its icon in the hicolor theme, and
# its AppStream metainfo, all named for the installer's identifier.
set(_lumora_desktop "${PROJECT_SOURCE_DIR}/app/ui/desktop")
install(FILES "${PROJECT_SOURCE_DIR}/app/ui/resources/images/app_icon.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.lumora.webinstaller.svg)
# The release's date is the build's (SOURCE_DATE_EPOCH, when set, makes it reproducible).
string(TIMESTAMP LUMORA_RELEASE_DATE "%Y-%m-%d" UTC)
set(LUMORA_HOMEPAGE "${LUMORA_LEGAL_HOST}")
configure_file("${_lumora_desktop}/org.lumora.webinstaller.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/desktop/org.lumora.webinstaller.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/desktop/org.lumora.webinstaller.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lumora-installer\")
  set(LUMORA_INSTALLER_EXEC \"\${program}\")
  set(LUMORA_INSTALLER_EXEC_LINE \"\\\"\${program}\\\"\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/org.lumora.webinstaller.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${_lumora_desktop}/org.lumora.webinstaller.desktop.in\" \"\${entry}\" @ONLY)
")

# What Debian asks of every package's documentation: the copyright and a compressed changelog
# (gzip -n: no name or time in it, so that the same build makes the same file); and the
# explained lintian overrides.
set(_lumora_doc "${CMAKE_INSTALL_DATADIR}/doc/lumora-installer")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION "${_lumora_doc}")
string(TIMESTAMP LUMORA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${CMAKE_BINARY_DIR}/packaging/changelog"
     "lumora-installer (${LUMORA_INSTALLER_VERSION}) stable; urgency=medium\n\n"
     "  * Release ${LUMORA_INSTALLER_VERSION}.\n\n"
     " -- Lumora Installer maintainers <maintainers@lumora.org>  ${LUMORA_CHANGELOG_DATE}\n")
install(CODE "
  set(changelog \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_lumora_doc}/changelog.gz\")
  message(STATUS \"Installing: \${changelog}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_lumora_doc}\")
  execute_process(COMMAND gzip -9n -c \"${CMAKE_BINARY_DIR}/packaging/changelog\"
                  OUTPUT_FILE \"\${changelog}\" COMMAND_ERROR_IS_FATAL ANY)
")
# The two programs' manual pages, compressed as Debian keeps them.
foreach(page lumora-installer lumora-console-installer)
  install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
    file(MAKE_DIRECTORY \"\${folder}\")
    message(STATUS \"Installing: \${folder}/${page}.1.gz\")
    execute_process(COMMAND gzip -9n -c \"${PROJECT_SOURCE_DIR}/packaging/man/${page}.1\"
                    OUTPUT_FILE \"\${folder}/${page}.1.gz\" COMMAND_ERROR_IS_FATAL ANY)
  ")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/packaging/lumora-installer.lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME lumora-installer)
