/*
 * Checks parseLoginItemCommand against scripts it must accept and scripts it must refuse. The
 * accepted cases show that the name and path come back with AppleScript escapes resolved. They
 * also show that whitespace around tokens is free, that the properties may come in any order, and
 * that hidden may be left out. Every refused script must give an error that carries a non-empty
 * message.
 */
#include "platform/osascript/login_item_command.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(LoginItemCommandTest, UnderstandsTheLoginItemCommandWithItsStringLiterals) {
  struct Case {
    std::string script;
    std::string name;
    std::string path;
  } cases[] = {
      {R"(tell application "System Events" to make login item at end with properties {name: "Lumora Browser",path:"/Applications/Lumora Browser.app", hidden:false})",
       "Lumora Browser", "/Applications/Lumora Browser.app"},
      {R"(tell application "System Events" to make login item at end with properties {name: "A \"B\" C",path:"/tmp/x\\\"y.app", hidden:false})",
       "A \"B\" C", "/tmp/x\\\"y.app"},
      {"tell application \"System Events\"\tto make login item at end with properties "
       "{ hidden : false , path : \"/p\\n\\t\\r\" , name : \"n\" }",
       "n", "/p\n\t\r"},
      {R"(tell application "System Events" to make login item at end with properties {path:"/p", name:"n"})",
       "n", "/p"},
  };
  for (const auto& c : cases) {
    auto command = parseLoginItemCommand(c.script);
    // The text after << is evaluated only when the assertion fails, so error() is called only on a
    // result that holds one.
    ASSERT_TRUE(command) << c.script << ": " << command.error().localizedDescription();
    EXPECT_EQ(command->name, c.name);
    EXPECT_EQ(command->path, c.path);
  }
}

TEST(LoginItemCommandTest, RefusesEveryOtherScript) {
  // These scripts cover other commands and other applications, a missing, duplicated or unknown
  // property, and hidden:true. They also cover unquoted values, text after the record, a second
  // line, an unknown escape and an unterminated string.
  const char* scripts[] = {
      "",
      R"(display dialog "hello")",
      R"(do shell script "touch /tmp/x")",
      R"(tell application "Finder" to make login item at end with properties {name: "n",path:"/p", hidden:false})",
      R"(tell application "System Events" to delete login item "n")",
      R"(tell application "System Events" to make login item at end with properties {name: "n", hidden:false})",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p", hidden:true})",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p", kind:"x"})",
      R"(tell application "System Events" to make login item at end with properties {name: "n",name:"m",path:"/p"})",
      R"(tell application "System Events" to make login item at end with properties {name: n,path:"/p"})",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p", hidden:false} & "x")",
      // What an unescaped quote in the path would have made of the command.
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/a" & (do shell script "id") & "", hidden:false})",
      "tell application \"System Events\" to make login item at end with properties "
      "{name: \"n\",path:\"/p\", hidden:false}\ndo shell script \"id\"",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p\q", hidden:false})",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p)",
      R"(tell application "System Events" to make login item at end with properties {name: "n",path:"/p" hidden:false})",
  };
  for (const char* script : scripts) {
    auto command = parseLoginItemCommand(script);
    EXPECT_FALSE(command) << script;
    // EXPECT_FALSE does not stop the loop, so this guard keeps error() from being called on a
    // script that parsed.
    if (!command) {
      EXPECT_FALSE(command.error().localizedDescription().empty());
    }
  }
}

}  // namespace
}  // namespace lumora
