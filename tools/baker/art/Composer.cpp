/*
 * Builds one self-contained SVG document from a symbol, with variables filled in and used parts
 * pasted in place. Write walks the element tree, and a use element leads through WriteUsed and
 * Paste back to Write. A Scope travels down by copy, so what a part sets does not reach its
 * siblings. The definitions, the set of defined ids and the count of local ids belong to the
 * Composer and grow over the whole composition.
 */
#include "baker/art/Composer.h"

#include <fmt/core.h>

#include "baker/art/Words.h"
#include "engine/base/Error.h"

namespace ember::art {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::string_view kUrl = "url(#";
// Without a fixed aspect ratio the drawing fills its bitmap exactly, even when rounding up has
// changed the proportions a little.
constexpr char kDocument[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none"><defs>{}</defs>)"
    R"(<g stroke="{}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"><g{}>{}</g></g></svg>)";

bool BecomesGroup(const Element& element) {
  return element.tag == "g" || element.tag == "use" || element.tag == "symbol" || element.tag == "svg";
}

/// Whether an attribute is for the baker, or has no meaning once its element is a group.
bool IsDropped(const Element& element, const std::string& name) {
  static const std::set<std::string> kNotOfGroups = {"href", "viewBox", "x", "y", "width", "height", "xmlns"};
  // The transform is left out because Write adds it itself, joined with what was handed down and
  // with the offset of a use element.
  return name == "transform" || name.starts_with("data-") || (BecomesGroup(element) && kNotOfGroups.contains(name));
}

std::string TransformOf(const Element& element) {
  std::string transform = element.Attribute("transform");
  if (element.tag != "use" || !(element.attributes.contains("x") || element.attributes.contains("y"))) return transform;
  // As SVG has it, x and y act as a last translation: x of 5 without y adds translate(5 0).
  return fmt::format("{} translate({} {})", transform, element.Attribute("x", "0"), element.Attribute("y", "0"));
}

}  // namespace

std::string Composer::Compose(const Sources& sources, const Sources::Symbol& symbol, const Variables& variables) {
  Composer composer(sources);
  const Scope scope{variables};
  const std::string sheetStyle = composer.WriteAttributes(*symbol.sheet, scope);
  const std::string body = composer.Paste(*symbol.element, scope);
  // The definitions are complete only once the sheet's attributes and the body have been written,
  // as both can add to them.
  return fmt::format(kDocument, variables.Substitute(symbol.element->Attribute("viewBox")), composer.definitions_,
                     variables.Substitute("$ink"), sheetStyle, body);
}

std::string Composer::Write(const Element& element, const Scope& outer) {
  if (element.tag.empty()) return EscapeXml(outer.variables.Substitute(element.text));
  Scope scope = outer;
  scope.variables.Overlay(sources_.recipes().Mix(Words(outer.variables.Substitute(element.Attribute("data-with")))));
  const std::string transform = outer.handedTransform + scope.variables.Substitute(TransformOf(element));
  // SVG allows no group inside a clipPath, so there a group is replaced by its children and hands
  // them its transform. The test reads the outer scope, which keeps the clipPath element itself.
  const bool dissolves = outer.inClipPath && BecomesGroup(element);
  scope.handedTransform = dissolves ? transform : "";
  scope.inClipPath |= element.tag == "clipPath";

  std::string inner = element.tag == "use" ? WriteUsed(element, scope) : WriteChildren(element, scope);
  if (dissolves) return inner;
  return fmt::format("<{0}{1}{2}>{3}</{0}>", BecomesGroup(element) ? "g" : element.tag, WriteAttributes(element, scope),
                     transform.empty() ? "" : " transform=\"" + transform + '"', inner);
}

std::string Composer::WriteChildren(const Element& element, const Scope& scope) {
  std::string written;
  for (const Element& child : element.children) written += Write(child, scope);
  return written;
}

std::string Composer::WriteAttributes(const Element& element, const Scope& scope) {
  std::string written;
  for (const auto& [name, raw] : element.attributes) {
    // A symbol may be pasted several times, and its id would then occur more than once in the
    // document.
    if (IsDropped(element, name) || (name == "id" && element.tag == "symbol")) continue;
    std::string value = scope.variables.Substitute(raw);
    if (name == "id" && scope.localIds.contains(raw)) value = scope.localIds.at(raw);
    if (name == "href" && value.starts_with('#')) value = '#' + Refer(value.substr(1), scope);
    if (const std::size_t url = value.find(kUrl); url != std::string::npos) {
      const std::size_t start = url + kUrl.size(), length = value.find(')', start) - start;
      value.replace(start, length, Refer(value.substr(start, length), scope));
    }
    written += fmt::format(" {}=\"{}\"", name, EscapeXml(value));
  }
  return written;
}

std::string Composer::WriteUsed(const Element& use, const Scope& scope) {
  const std::string pattern = use.Attribute("href");
  if (!pattern.starts_with('#')) throw Error("a <use> needs href=\"#id\"");
  const std::string id = scope.variables.Substitute(pattern.substr(1));
  // An id inside the part being pasted already stands in the output under its new name, so a
  // reference is enough.
  if (scope.localIds.contains(id)) return "<use href=\"#" + scope.localIds.at(id) + "\"/>";

  // The stem is what precedes the first variable. For #hat-$kind with kind as red+blue, the stem
  // is hat- and both hat-red and hat-blue are pasted, in that order. A choice that starts with a
  // minus draws nothing.
  const std::string stem = pattern.substr(1, pattern.find('$') - 1);
  if (id == stem) return Paste(sources_.Find(id), scope);
  std::string written;
  std::istringstream choices(id.substr(stem.size()));
  for (std::string choice; std::getline(choices, choice, '+');) {
    if (!choice.starts_with('-')) written += Paste(sources_.Find(stem + choice), scope);
  }
  return written;
}

std::string Composer::Paste(const Element& part, Scope scope) {
  if (++scope.depth > kMaxDepth) throw Error("\"" + part.Attribute("id") + "\" uses itself");
  // All ids of the part are named before writing begins, since an element may refer to one that
  // comes after it.
  NameLocalIds(part, scope);
  return Write(part, scope);
}

void Composer::NameLocalIds(const Element& parent, Scope& scope) {
  for (const Element& child : parent.children) {
    const std::string id = child.Attribute("id");
    // New numbers for every paste keep two copies of one part from sharing an id. The part's own
    // id is not renamed, as Refer hands it out unchanged.
    if (!id.empty()) scope.localIds[id] = fmt::format("local-{}", ++localIdCount_);
    NameLocalIds(child, scope);
  }
}

std::string Composer::Refer(const std::string& id, const Scope& scope) {
  if (scope.localIds.contains(id)) return scope.localIds.at(id);
  // The id is entered before its definition is written, so definitions that refer to each other do
  // not recurse without end. Later references reuse the first definition, with the variables it
  // was written with.
  if (defined_.insert(id).second) {
    // Starts a new scope, since the local names, the clip state and the transform of the place
    // that refers to it do not apply inside a shared definition.
    const std::string definition = Paste(sources_.Find(id), Scope{scope.variables});
    definitions_ += definition;
  }
  return id;
}

}  // namespace ember::art
