/*
 * Splits a path list by cutting at each colon and adding the rest as last item: "a::b" gives "a",
 * "" and "b".
 */
#include "util/PathItems.h"

std::vector<std::string> pathItems(const std::string& list) {
  std::vector<std::string> items;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = list.find(':', start)) != std::string::npos; start = end + 1)
    items.push_back(list.substr(start, end - start));
  items.push_back(list.substr(start));
  return items;
}
