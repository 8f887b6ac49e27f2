/*
 * Checks that text for attributes also has its tabs, line feeds and double quotes turned into
 * references, unlike other text.
 */
#include <gtest/gtest.h>

#include "layout/svg_trace.h"

namespace tavro::test {
namespace {

TEST(XmlEscaping, TakesMoreCharactersInAttributes) {
    constexpr std::u16string_view kText = u"\r&<>\t\n\"'é";
    EXPECT_EQ(escapeXml(kText, false), u"&#xD;&amp;&lt;&gt;\t\n\"'é");
    EXPECT_EQ(escapeXml(kText, true), u"&#xD;&amp;&lt;&gt;&#x9;&#xA;&quot;'é");
}

}  // namespace
}  // namespace tavro::test
