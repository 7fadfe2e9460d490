#!/usr/bin/env python3
"""The string tables (app/ui/translations/lumora_<language>.ts) in the forms the build needs.

  string_tables.py cpp OUTPUT TS...               C++ source of the tables, for every front end
  string_tables.py polkit OUTPUT AGENT TS...      the polkit action, its message in every language

One reading of the tables serves both, so the window, the console and the administrator's prompt
say the same. A translation marked unfinished, vanished or obsolete is no translation.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

PROMPT_KEY = "The installer needs your permission to install Browser for all users"
PRODUCT_WORD = "Lumora"

# polkit takes the message whose xml:lang is the locale's name, or that name without its region:
# the locales that the installer gives another table than their own name's get the message
# under their names too (as lumora::tableLanguageFor matches them).
POLKIT_ALIASES = {
    "pt_PT": ["pt"],
    "nb": ["no", "nn"],
    "zh_TW": ["zh_HK", "zh_MO"],
    "fil": ["tl"],
    "es_419": ["es_" + region for region in (
        "AR", "BO", "CL", "CO", "CR", "CU", "DO", "EC", "GT", "HN", "MX", "NI", "PA", "PE",
        "PR", "PY", "SV", "US", "UY", "VE")],
}


def read_table(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    if not language:
        sys.exit(f"{path}: no language")
    entries = {}
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None:
            continue
        if translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        text = translation.text or ""
        if text:
            entries[source] = text
    return language, entries


def read_tables(paths):
    tables = {}
    for path in paths:
        language, entries = read_table(path)
        tables[language] = entries
    if "en" not in tables:
        sys.exit("no English table")
    # English first: it is every other table's fallback.
    return dict(sorted(tables.items(), key=lambda item: (item[0] != "en", item[0])))


def cpp_literal(text):
    out = ['"']
    for character in text:
        if character in '"\\':
            out.append("\\" + character)
        elif character == "\n":
            out.append("\\n")
        elif ord(character) < 0x20:
            out.append(f"\\{ord(character):03o}")
        else:
            out.append(character)
    out.append('"')
    return "".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def write_cpp(output, paths):
    tables = read_tables(paths)
    lines = [
        "// Generated from app/ui/translations/*.ts by cmake/string_tables.py: do not edit.",
        '#include "app/shared/string_tables.h"',
        "",
        "namespace lumora {",
        "namespace {",
        "",
    ]
    names = []
    for index, (language, entries) in enumerate(tables.items()):
        name = f"kTable{index}"
        names.append((language, name))
        lines.append(f"// {language}")
        lines.append(f"constexpr StringTableEntry {name}[] = {{")
        # Sorted by the keys' bytes, for the binary search.
        for key in sorted(entries, key=lambda k: k.encode("utf-8")):
            lines.append(f"    {{{cpp_literal(key)}, {cpp_literal(entries[key])}}},")
        lines.append("};")
        lines.append("")
    lines.append("constexpr StringTable kTables[] = {")
    for language, name in names:
        lines.append(f"    {{{cpp_literal(language)}, {name}}},")
    lines.append("};")
    lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("std::span<const StringTable> stringTables() { return kTables; }")
    lines.append("")
    lines.append("}  // namespace lumora")
    write_if_changed(output, "\n".join(lines) + "\n")


def write_polkit(output, agent, paths):
    tables = read_tables(paths)
    messages = []
    for language, entries in tables.items():
        text = entries.get(PROMPT_KEY)
        if not text:
            continue
        text = escape(text.replace("%1", PRODUCT_WORD))
        if language == "en":
            messages.insert(0, f"    <message>{text}</message>")
        else:
            # polkit matches the locale's name as the C library spells it: "de", "pt_BR".
            for name in [language] + POLKIT_ALIASES.get(language, []):
                messages.append(f'    <message xml:lang="{name}">{text}</message>')
    body = "\n".join(messages)
    policy = f"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE policyconfig PUBLIC "-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd">
<policyconfig>
  <vendor>Lumora</vendor>
  <action id="org.lumora.webinstaller.bless-helper">
    <description>Install Lumora Browser for all users</description>
{body}
    <defaults>
      <allow_any>auth_admin</allow_any>
      <allow_inactive>auth_admin</allow_inactive>
      <allow_active>auth_admin</allow_active>
    </defaults>
    <annotate key="org.freedesktop.policykit.exec.path">{escape(agent)}</annotate>
  </action>
</policyconfig>
"""
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    with open(output, "w", encoding="utf-8") as out:
        out.write(policy)


def main(arguments):
    if len(arguments) >= 3 and arguments[0] == "cpp":
        write_cpp(arguments[1], arguments[2:])
    elif len(arguments) >= 4 and arguments[0] == "polkit":
        write_polkit(arguments[1], arguments[2], arguments[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
