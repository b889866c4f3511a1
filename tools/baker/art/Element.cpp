/*
 * Turns XML text into a tree of Elements with GLib's markup parser, and escapes text for writing
 * XML again. Parse gives the parser a stack of open elements as its state: OnStart appends a child
 * to the top one and pushes it, OnText appends to the top one, and OnEnd pops. The stack starts
 * with a nameless holder, so the root is added like any other child.
 */
#include "baker/art/Element.h"

#include <glib.h>

#include <string_view>

#include "engine/base/Error.h"

namespace ember::art {
namespace {

using OpenElements = std::vector<Element*>;

void OnStart(GMarkupParseContext*, const char* tag, const char** names, const char** values, void* state, GError**) {
  auto& open = *static_cast<OpenElements*>(state);
  // The pointers on the stack stay valid because only the top element's children grow: a sibling
  // is added after this one is popped.
  Element& element = open.back()->children.emplace_back(Element{tag});
  for (; *names; ++names, ++values) {
    element.attributes[std::string_view(*names) == "xlink:href" ? "href" : *names] = *values;
  }
  open.push_back(&element);
}

void OnEnd(GMarkupParseContext*, const char*, void* state, GError**) { static_cast<OpenElements*>(state)->pop_back(); }

void OnText(GMarkupParseContext*, const char* start, gsize length, void* state, GError**) {
  const std::string text(start, length);
  // Indentation between tags is dropped; other text keeps its outer spaces.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  static_cast<OpenElements*>(state)->back()->children.push_back(Element{{}, text});
}

}  // namespace

Element Element::Parse(const std::string& xml) {
  static constexpr GMarkupParser kParser{OnStart, OnEnd, OnText};
  Element document;
  OpenElements open{&document};
  g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&kParser, {}, &open, nullptr);
  g_autoptr(GError) failure = nullptr;
  if (!g_markup_parse_context_parse(context, xml.data(), xml.size(), &failure) ||
      !g_markup_parse_context_end_parse(context, &failure)) {
    throw Error(failure->message);
  }
  if (document.children.size() != 1) throw Error("there must be exactly one root element");
  return std::move(document.children.front());
}

std::string Element::Attribute(const std::string& name, const std::string& fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? fallback : found->second;
}

std::string EscapeXml(const std::string& text) {
  g_autofree char* escaped = g_markup_escape_text(text.data(), text.size());
  return escaped;
}

}  // namespace ember::art
