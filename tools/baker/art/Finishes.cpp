#include "baker/art/Finishes.h"

#include <fmt/core.h>

namespace ember::art {
namespace {

using Attributes = std::map<std::string, std::string>;

/// The light stands ahead and above: this is how far above, for each pixel ahead.
constexpr float kLightRise = 0.55f;

Element With(Element shape, const Attributes& changes) {
  for (const auto& [name, value] : changes) shape.attributes[name] = value;
  return shape;
}

/// The shape in its shaded tone, a copy in its own colour moved towards the light, and the outline over both.
std::vector<Element> Shaded(const Element& shape, int number) {
  const float depth = std::stof(shape.Attribute("data-shade"));
  const std::string clip = fmt::format("shade-{}", number);
  const std::string towardsLight = fmt::format("translate({} {})", depth, -depth * kLightRise);
  return {Element{"clipPath", {}, {{"id", clip}}, {shape}},
          With(shape, {{"data-with", "tone=" + shape.Attribute("fill")}, {"fill", "$tone.shade"}, {"stroke", "none"}}),
          Element{"g",
                  {},
                  {{"clip-path", "url(#" + clip + ")"}},
                  {With(shape, {{"transform", towardsLight}, {"stroke", "none"}})}},
          With(shape, {{"fill", "none"}})};
}

/// A line over a wider one of ink.
std::vector<Element> Rimmed(const Element& line) {
  const float width = std::stof(line.Attribute("stroke-width", "4")) + 2 * std::stof(line.Attribute("data-rim"));
  return {With(line, {{"fill", "none"}, {"stroke", "$ink"}, {"stroke-width", fmt::format("{}", width)}}),
          With(line, {{"fill", "none"}})};
}

void Expand(Element& element, int& count) {
  for (Element& child : element.children) Expand(child, count);
  const bool isShaded = element.attributes.contains("data-shade");
  if (!isShaded && !element.attributes.contains("data-rim")) return;
  Element group{"g"};
  group.attributes.insert(element.attributes.extract("transform"));
  group.children = isShaded ? Shaded(element, ++count) : Rimmed(element);
  element = std::move(group);
}

}  // namespace

void ExpandFinishes(Element& parent) {
  int count = 0;
  Expand(parent, count);
}

}  // namespace ember::art
