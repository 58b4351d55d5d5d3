#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/settings/app_settings.h"

using namespace norvu;

namespace {

using request = command_line::request;

TEST(Options, AreStoredAndTheLastFileWins) {
  const std::string long_name(100, 'n');
  const std::vector<const char*> words{
      "a.nv3", "-s",   "5",    "6",        "-cols", "0",    "-unknown",        "-pos",    "-3",
      "4",     "-con", "Lock", "-connect", "x",     "-nvn", long_name.c_str(), "-nomenu", "b.wk1"};
  app_resources settings;
  const command_line parsed = options_parse(words, settings);
  EXPECT_EQ(parsed.wanted, request::run);
  EXPECT_EQ(parsed.file, "b.wk1");
  EXPECT_EQ(settings.rows, 5);
  EXPECT_EQ(settings.columns, 0);
  EXPECT_EQ(settings.position_x, -3);
  EXPECT_EQ(settings.position_y, 4);
  EXPECT_EQ(settings.connect, connect_mode::lock);
  EXPECT_EQ(settings.instance_name, long_name.substr(0, 79));
  EXPECT_FALSE(settings.menu_active);
}

TEST(Options, TheFirstThatEndsTheProgramHolds) {
  const std::pair<std::vector<const char*>, request> cases[] = {
      {{"-h", "-rows"}, request::help},       {{"f", "-version", "-h"}, request::version},
      {{"-size", "1"}, request::usage_error}, {{"-nvname", "-v"}, request::run},
      {{"-V", "--help"}, request::run},
  };
  for (const auto& [words, wanted] : cases) {
    app_resources settings;
    EXPECT_EQ(options_parse(words, settings).wanted, wanted) << words.front();
  }
}

}  // namespace
