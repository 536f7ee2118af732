/*
 * Writes a miniature figure library into a temporary folder and opens a Mixer on it. The helpers
 * build the page layers, the gene tables, the samples and the animations as text, and the
 * constructor puts them at their paths before anything reads them. The names have to agree across
 * the files: skins and bodies in the gene tables are keys in the samples, and the region dot in
 * the atlas is the path of every sample attachment.
 */
#include "tiny_library.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "base/json.h"
#include "engine/skeleton/rig_view.h"
#include "figure/genes/genes_layout.h"

namespace wendle {
namespace {

constexpr std::string_view STUFF = "zibo-2d-v3-stuff/";
constexpr std::string_view PAGE = "zibo-2d-v3-stuff/atlas-single/zibo-2d-v3-stuff";
// The stripes region has to match what Layer draws: its corner at (20, 10) is the group's
// translation, and its width of 32 is four stripes of 8.
constexpr const char* ATLAS = "zibo-2d-v3-stuff.png\r\ndot 0 0 8 8\r\nstripes 20 10 32 8\r\n";

// The stripes are, from the left: a fixed colour, the line, half of each main colour, and the light accent.
std::string Layer(const std::array<const char*, 4>& stripes, bool withDot = false) {
  std::string svg = R"svg(<svg width="64" height="32">
<g id="stripes" transform="translate(20 10)">)svg";
  // Stripes start at 0, 8, 16 and 24 within the group, which puts them at 20, 28, 36 and 44 on the
  // page.
  for (int x = 0; const char* fill : stripes) {
    svg += fmt::format(R"(<rect x="{}" width="8" height="8" fill="{}"/>)", 8 * x++, fill);
  }
  // Without the dot, the dot's region stays transparent in that layer.
  return svg + "</g>\n" + (withDot ? "<g id=\"dot\"><rect width=\"8\" height=\"8\" fill=\"#fff\"/></g>\n" : "") +
         "</svg>";
}

std::string SwapTexture() {
  std::string svg = R"(<svg width="5" height="3">)";
  // One pixel per colour, side by side in the middle row; the rows above and below stay empty.
  for (int x = 0; const char* fill : {"#c80000", "#006400", "#0000fa", "#000032", "#0a141e"}) {
    svg += fmt::format(R"(<rect x="{}" y="1" width="1" height="1" fill="{}"/>)", x++, fill);
  }
  return svg + "</svg>";
}

std::string GenesTables() {
  Json genes = Json::Parse(R"({"version": 3, "items": {
    "colors": [{"class": "beast", "color_value": -1, "partColorShift": "1000000"},
               {"class": "bird", "color_value": -1, "partColorShift": "0000001"},
               {"class": "any", "skin": 2, "color_value": -1}],
    "bodies": [{"bodyValue": -1, "mysticValue": 1, "bodyName": "body-mystic-normal"},
               {"bodyValue": -1, "mysticValue": -1, "bodyName": "body-normal"}], "parts": []}})");
  // Every part type gets an entry, so whichever part a figure asks for resolves to the beast
  // sample, or to beast-2 at the second level.
  for (const ZiboPartType part : ZIBO_PART_TYPES) {
    genes.Find("items")->Find("parts")->Add(Json::Object(
        {{"partType", EnumName(part)}, {"skins", Json::Array({"beast"})}, {"skinsLv2", Json::Array({"beast-2"})}}));
  }
  return genes.Dump();
}

// Every slot shows a dot under its own name.
Json Sample(const std::vector<std::string>& slotNames, const std::vector<std::string>& markNames = {}) {
  // The bones whose names begin with @ give accessories a place to hang; only the cheek has an
  // offset of its own, (30, 200) from the body.
  Json sample = Json::Parse(R"({"ik": [{"name": "body-ik", "target": "root"}], "bones": [{"name": "root"},
    {"name": "body", "parent": "root"}, {"name": "@body-cheek", "parent": "body", "x": 30, "y": 200},
    {"name": "@body-ground", "parent": "root"}, {"name": "@body-hip", "parent": "body"}]})");
  const Json dot = Json::Parse(R"({"path": "dot", "width": 8, "height": 8})");
  Json slots;
  Json attachments;
  for (const std::string& name : slotNames) {
    // The slot's starting attachment has the slot's own name, so a slot shows something before any
    // mark is chosen.
    slots.Add(Json::Object({{"name", name}, {"bone", "body"}, {"attachment", name}}));
    // This is a reference to the stored object, so the marks added below end up in the skin
    // itself. They are alternatives under the same slot and do not change what it shows at first.
    Json& pictures = attachments.Set(name, Json::Object({{name, dot}}));
    for (const std::string& mark : markNames) pictures.Set(mark, dot);
  }
  sample.Set("slots", slots);
  sample.Set("skins", Json::Array({Json::Object({{"name", "default"}, {"attachments", attachments}})}));
  return sample;
}

std::string Samples() {
  // Together with the loop this makes seven marks: the class mark, then body-id-01-bird to
  // body-id-03-bird, each plain and with -flipx. All nine slots of the mystic body carry all
  // seven.
  std::vector<std::string> marks = {"body-class-bird"};
  for (int digit = 1; digit <= 3; ++digit) {
    for (const char* ending : {"", "-flipx"}) marks.push_back(fmt::format("body-id-0{}-bird{}", digit, ending));
  }
  const Json body = Sample({"shadow", "body"});
  const Json parts = Sample({"shadow", "tail", "back", "body", "ear", "horn", "eyes", "mouth"});
  const Json mystic = Sample(
      {"shadow", "body", "body-class", "body-id-a", "body-id-b", "body-id-c", "body-id-d", "body-id-e", "body-id-f"},
      marks);
  // One sample serves several names, so these figures differ in name only and not in shape.
  const Json items = Json::Object({{"body-normal", body},
                                   {"body-summer", body},
                                   {"body-mystic-normal", mystic},
                                   {"beast", parts},
                                   {"beast-2", parts}});
  return Json::Object({{"version", 1}, {"items", items}}).Dump();
}

// Several names share one key, and the lengths are far enough apart to tell the motions from each
// other: 0.3 for quick, 1 for hop and 60 for long. Hop holds the body at y 100 from start to end,
// so its effect is visible at any moment of it.
constexpr const char* ANIMATIONS = R"({"version": 1, "items": {
  "header": [{"name": "action/idle/normal", "defaultKey": "quick"}, {"name": "action/run", "defaultKey": "quick"},
             {"name": "action/idle/random-01", "defaultKey": "hop"},
             {"name": "attack/ranged/cast-low", "defaultKey": "hop"},
             {"name": "action/mix/normal-ear-animation", "defaultKey": "long"},
             {"name": "action/mix/tail-animation", "defaultKey": "long"}],
  "animations": {"quick": {"bones": {"body": {"rotate": [{"time": 0.3}]}}},
                 "hop": {"bones": {"body": {"translate": [{"y": 100}, {"time": 1, "y": 100}]}}},
                 "long": {"bones": {"root": {"shear": [{"time": 60}]}}}}}})";

}  // namespace

TinyLibrary::TinyLibrary(bool readAhead) {
  Write(fmt::format("{}zibo-2d-v3-stuff-genes.json", STUFF), GenesTables());
  Write(fmt::format("{}zibo-2d-v3-stuff-samples.json", STUFF), Samples());
  Write(fmt::format("{}zibo-2d-v3-stuff-animations.json", STUFF), ANIMATIONS);
  Write(fmt::format("{}zibo-2d-v3-swap-tex.svg", STUFF), SwapTexture());
  Write(fmt::format("{}.txt", PAGE), ATLAS);
  Write(fmt::format("{}_color.svg", PAGE), Layer({"#123456", "#000", "#000", "#000"}, true));
  Write(fmt::format("{}_line.svg", PAGE), Layer({"#000", "#f00", "#000", "#000"}));
  Write(fmt::format("{}_splat0.svg", PAGE), Layer({"#000", "#000", "#808000", "#000"}));
  Write(fmt::format("{}_splat1.svg", PAGE), Layer({"#000", "#000", "#000", "#f00"}));

  // This atlas names only the dot, so the black stripes on the page belong to no region.
  Write("plain/page.txt", "page.png\ndot 0 0 8 8");
  Write("plain/page.svg", Layer({"#000", "#000", "#000", "#000"}, true));
  const Json animations = Json::Parse(R"({"idle": {}, "bite": {"bones": {"body": {"rotate": [{"time": 1}]}}},
                                     "action/idle/random-01": {"bones": {"body": {"rotate": [{"time": 1}]}}}})");
  const std::string skeleton =
      Json::Object({{"atlas", "plain/page"}, {"skeleton", Sample({"body"})}, {"animations", animations}}).Dump();
  // The accessories and the monster are the same one-slot skeleton, told apart by path alone.
  for (const char* path : {"accessory/cheek/cheek1a/cheek1a", "accessory/cheek/cheek1b/cheek1b",
                           "accessory/ground/ground1a/ground1a", "Chimeras/Blob"}) {
    Write(fmt::format("{}_SkeletonData.json", path), skeleton);
    Write(fmt::format("{}_Material.json", path), R"({"shader": "Skeleton/Interface"})");
  }
  // Without reading ahead this future stays empty, with no shared state, and is handed to the
  // mixer like that.
  std::future<ZiboMixerStuff> reading;
  if (readAhead) {
    reading = Mixer::ReadAhead(resources_);
    reading.wait();  // So that a test may change the files afterwards and tell a second reading from this one.
  }
  // The mixer is built last, when all its files are in the folder.
  mixer_.emplace(resources_, std::move(reading));
}

void TinyLibrary::Write(const std::string& path, const std::string& text) const {
  // The path has to be relative, since joining an absolute one would drop the folder.
  const std::filesystem::path file = folder_ / path;
  std::filesystem::create_directories(file.parent_path());
  // Writing to a path again replaces its text. The stream is a temporary that closes at the end of
  // the statement, so the file is complete on return.
  std::ofstream(file) << text;
}

std::string TinyLibrary::Genes(bool mystic) {
  ZiboBodyStructure structure{.characterClass = CharacterClass::bird};
  // The horn's skin is the only difference between the two kinds of genes.
  structure.parts[ZiboPartType::horn].skin = mystic ? 1 : 0;
  return GenesText(EncodeGenes(structure));
}

std::string ShownIn(RigView& view, std::string_view slotName) {
  // An unknown slot name throws here instead of returning an empty name.
  const int slot = view.GetRig()->FindSlot(slotName).value();
  for (const auto& [name, attachment] : view.GetRig()->skins.front().slots[slot]) {
    // Attachments are compared by address, because many names hold an equal dot and contents could
    // not tell them apart. The loop must therefore bind by reference; a copy would never match.
    // Only the first skin is searched.
    if (&attachment == view.CurrentPose().Slot(slot).attachment) return name;
  }
  return "";
}

}  // namespace wendle
