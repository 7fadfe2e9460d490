# `cmake --install` (any prefix; /usr/local by default): the two front ends in bin/, the agent
# and the helper in libexec/lumora-installer/ (root's when root installs, not writable by group
# or others), and the polkit action that names the installed agent in the folder polkitd reads.
# The helper is installed as built: stripping it would change the SHA-256 the agent trusts.
include(GNUInstallDirs)

set(LUMORA_POLKIT_ACTIONS_DIR "/usr/share/polkit-1/actions" CACHE PATH
    "Where polkitd reads its actions (outside the prefix: polkitd reads only there)")

install(TARGETS lumora-installer lumora-console-installer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lumora-privileged-agent org.lumora.webinstaller.helper
        RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lumora-installer
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                    WORLD_EXECUTE)

# Written when installing, so that the action names the agent under the prefix given then.
set(_lumora_ts "${PROJECT_SOURCE_DIR}/app/ui/translations/lumora_en.ts|${PROJECT_SOURCE_DIR}/app/ui/translations/lumora_de.ts")
install(CODE "
  set(agent \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/lumora-installer/lumora-privileged-agent\")
  set(policy \"\$ENV{DESTDIR}${LUMORA_POLKIT_ACTIONS_DIR}/org.lumora.webinstaller.bless-helper.policy\")
  message(STATUS \"Installing: \${policy}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DOUT=\${policy} -DAGENT=\${agent}
                          \"-DTS_FILES=${_lumora_ts}\"
                          -P \"${PROJECT_SOURCE_DIR}/cmake/WritePolkitPolicy.cmake\"
                  COMMAND_ERROR_IS_FATAL ANY)
")
