/*
 * Checks that pathItems cuts at each colon and nowhere else, so n colons give n + 1 items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/PathItems.h"

TEST(PathItems, EveryItemIsKeptEmptyOnesToo) {
  struct Case {
    const char* list;
    std::vector<std::string> items;
  };
  // Quotes and semicolons are ordinary characters here.
  const Case cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"/w/a b:lib/x.jar", {"/w/a b", "lib/x.jar"}},
      {"a::b", {"a", "", "b"}},
      {":a", {"", "a"}},
      {"a:", {"a", ""}},
      {":", {"", ""}},
      {"\"q\";r:s", {"\"q\";r", "s"}},
  };
  for (const Case& c : cases) EXPECT_EQ(pathItems(c.list), c.items) << c.list;
}
