# Writes the polkit action of the privileged agent, so that pkexec asks with the installer's own
# prompt (from the string tables, "Lumora" in its place holder) instead of the generic text:
#   cmake -DOUT=<file> -DAGENT=<installed agent> "-DTS_FILES=a.ts|b.ts" -P WritePolkitPolicy.cmake
cmake_minimum_required(VERSION 3.25)

set(key "The installer needs your permission to install Browser for all users")

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
set(messages "")
foreach(ts IN LISTS TS_FILES)
  file(READ "${ts}" content)
  string(REGEX MATCH "<TS[^>]* language=\"([A-Za-z_]+)\"" _ "${content}")
  set(language "${CMAKE_MATCH_1}")
  string(FIND "${content}" "<source>${key}</source>" at)
  if(at EQUAL -1)
    continue()
  endif()
  string(SUBSTRING "${content}" ${at} -1 rest)
  string(REGEX MATCH "<translation>([^<]*)</translation>" _ "${rest}")
  string(REPLACE "%1" "Lumora" text "${CMAKE_MATCH_1}")
  xml_escape("${text}" text)
  # The table's language as polkit matches it: "de", or with the region where the table is
  # for one script of a language ("zh_CN").
  if(language STREQUAL "en")
    set(messages "    <message>${text}</message>\n${messages}")
  else()
    string(APPEND messages "    <message xml:lang=\"${language}\">${text}</message>\n")
  endif()
endforeach()
xml_escape("${AGENT}" agent)

file(WRITE "${OUT}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE policyconfig PUBLIC \"-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN\"
 \"http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd\">
<policyconfig>
  <vendor>Lumora</vendor>
  <action id=\"org.lumora.webinstaller.bless-helper\">
    <description>Install Lumora Browser for all users</description>
${messages}    <defaults>
      <allow_any>auth_admin</allow_any>
      <allow_inactive>auth_admin</allow_inactive>
      <allow_active>auth_admin</allow_active>
    </defaults>
    <annotate key=\"org.freedesktop.policykit.exec.path\">${agent}</annotate>
  </action>
</policyconfig>
")
