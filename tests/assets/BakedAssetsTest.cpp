// What the build has baked, as the engine sees it.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <span>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/render/BitmapFont.h"

namespace landlord {
namespace {
namespace fs = std::filesystem;
using testing::IsEmpty;

// Returns names relative to the asset root, the form in which the loaders below take them. The
// root is made canonical so that the relative names carry no leading "." step. An ending that
// matches nothing fails the test, because a loop over an empty list would otherwise pass without
// checking anything; it is an EXPECT since ASSERT cannot be used in a function that returns a
// value.
std::vector<std::string> packaged(std::string_view ending) {
  std::vector<std::string> names;
  const fs::path root = fs::canonical(Assets::path("."));
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().string().ends_with(ending)) names.push_back(entry.path().lexically_relative(root));
  EXPECT_THAT(names, testing::Not(IsEmpty())) << ending;
  return names;
}

struct Measures {
  double peak = 0;      ///< 1 is full scale.
  double loudness = 0;  ///< Root mean square of the loudest tenth of a second.
  // Hash of the decoded bytes. Compare it within one run only, as std::hash need not give the same
  // value in the next.
  std::size_t fingerprint = 0;
};

/// Needs the mixer open, which gives 16-bit stereo at 44100 Hz.
Measures measure(const std::string& name) {
  // A tenth of a second of interleaved stereo: 44100 frames * 2 channels / 10 = 8820 samples.
  constexpr std::size_t kStretch = 8820;
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(Assets::path(name).c_str()),
                                                                   Mix_FreeChunk);
  // A file that does not decode reports all zeros, which then fails the caller's lower limit for
  // loudness.
  if (!chunk) return {};
  Measures measures{.fingerprint =
                        std::hash<std::string_view>()({reinterpret_cast<char*>(chunk->abuf), chunk->alen})};
  double power = 0;
  std::size_t count = 0;
  // alen counts bytes, so there are half as many 16-bit samples.
  for (const int16_t sample : std::span(reinterpret_cast<int16_t*>(chunk->abuf), chunk->alen / 2)) {
    const double value = sample / 32768.0;
    measures.peak = std::max(measures.peak, std::abs(value));
    // Dividing each square by the stretch length makes the sum a mean once the stretch is full: a
    // steady 0.5 adds up to 0.25, whose root is 0.5 again.
    power += value * value / kStretch;
    // Only full stretches count towards loudness. A shorter rest at the end still counts towards
    // the peak.
    if (++count % kStretch != 0) continue;
    measures.loudness = std::max(measures.loudness, std::sqrt(power));
    power = 0;
  }
  return measures;
}

TEST(BakedAssets, EverySheetAndPictureLoads) {
  for (const std::string& sheet : packaged(".plist"))
    EXPECT_TRUE(SpriteFrameCache::loadSheet(sheet)) << sheet;
  // The loop does not look at what load() returns; a picture that is absent shows up in
  // Assets::missing() at the end of the test.
  for (const char* ending : {".png", ".jpg"})
    for (const std::string& picture : packaged(ending)) TextureCache::load(picture);
  const BitmapFont& clock = BitmapFont::load("Image/gamedesk/number.fnt");
  for (const char glyph : std::string_view("-0123456789")) EXPECT_TRUE(clock.find(glyph)) << glyph;
  EXPECT_THAT(Assets::missing(), IsEmpty());
}

TEST(BakedAssets, TheWholeDeckIsThereInBothSizes) {
  // Both sheets have to be loaded before the lookups, since find() is given only a frame's name
  // and no sheet.
  SpriteFrameCache::loadSheet("Image/cards/card.plist");
  SpriteFrameCache::loadSheet("Image/cards/card1.plist");
  // Two jokers and 4 suits of 13 ranks make 54 cards. The small frame has the same name with
  // "small" in front, as in "smallheitao13.png".
  std::vector<std::string> deck{"xiaowang.png", "dawang.png"};
  for (const std::string suit : {"fangkuai", "meihua", "hongtao", "heitao"})
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit + std::to_string(rank) + ".png");
  for (const std::string& card : deck) {
    const SpriteFrame* large = SpriteFrameCache::find(card);
    const SpriteFrame* small = SpriteFrameCache::find("small" + card);
    // Stops the test here, because the next lines read through both pointers.
    ASSERT_TRUE(large && small) << card;
    EXPECT_EQ(large->size().width, 130) << card;
    EXPECT_EQ(small->size().width, 30) << card;
  }
}

TEST(BakedAssets, BackgroundsFillTheScreenWhateverTheirDensity) {
  for (const char* name : {"Image/background/BackGround.png", "Image/background/bg_03.png",
                           "Image/gamedesk/deskback.jpg", "Image/loading/Movralogo.png"}) {
    const Texture* texture = TextureCache::load(name);
    ASSERT_TRUE(texture) << name;
    // Pixels divided by density give the size on the canvas, so 1920x1080 pixels at a density of
    // 1.5 fill 1280x720 just as 1280x720 pixels at 1 do.
    EXPECT_EQ(texture->pixels.width / texture->density, 1280) << name;
    EXPECT_EQ(texture->pixels.height / texture->density, 720) << name;
  }
}

// Compares the list of names with the baked files in both directions, so a missing sound fails and
// so does a file that the list does not name. A new sound needs its entry here and a new total at
// the end.
TEST(BakedAssets, EverySoundThatTheGamePlaysIsThereAndNoOther) {
  std::vector<std::string> voices{"sanzhan", "sandaiyi", "sandaier",  "sidaier",    "sunzhi",     "sunzhi2",
                                  "liandui", "plane",    "jiaodizhu", "bujiao",     "qiangdizhu", "buqiang",
                                  "jiabei",  "bujiabei", "mingpai",   "liangzhang", "yizhang",    "yizhang2"};
  // Both ends are included: ("dui", 1, 15) adds dui1 to dui15.
  const auto numbered = [&](std::string_view name, int first, int last) {
    for (int number = first; number <= last; ++number) voices.push_back(fmt::format("{}{}", name, number));
  };
  numbered("", 1, 15);
  numbered("dui", 1, 15);
  numbered("zhadan", 1, 4);
  numbered("buchu", 1, 4);
  numbered("duanyu", 1, 8);
  std::vector<std::string> wanted{"sound/bgRoom.mp3", "sound/gaming.ogg"};
  for (const char* effect :
       {"click", "fapai", "alarm", "add", "Complete", "Failed", "rocket", "bomb", "shun", "feiji"})
    wanted.push_back(fmt::format("sound/{}.ogg", effect));
  for (const char* speaker : {"man", "women"})
    for (const std::string& voice : voices) wanted.push_back(fmt::format("sound/{}/{}.ogg", speaker, voice));

  std::vector<std::string> baked = packaged(".ogg");
  // The search for ".ogg" cannot find this one, so it is added by hand; the next test is the one
  // that loads it.
  baked.emplace_back("sound/bgRoom.mp3");
  EXPECT_THAT(baked, testing::UnorderedElementsAreArray(wanted));
  // 18 named and 46 numbered voices make 64, spoken by two speakers gives 128, and 10 effects and
  // 2 pieces of music bring it to 140.
  EXPECT_EQ(wanted.size(), 140u);
}

TEST(BakedAssets, EverySoundDecodesAndNoneIsSilentClippedOrACopy) {
  std::vector<std::string> sounds = packaged(".ogg");
  sounds.emplace_back("sound/bgRoom.mp3");
  std::map<std::size_t, std::string> heard;
  for (const std::string& name : sounds) {
    SCOPED_TRACE(name);
    // Has to come before measure(), which needs an open mixer that nothing else in this test
    // opens.
    const float seconds = Audio::preloadEffect(name);
    EXPECT_GT(seconds, 0.05);
    const Measures measures = measure(name);
    EXPECT_LT(measures.peak, 0.95);
    EXPECT_GT(measures.loudness, 0.03);
    // Anything longer than a minute counts as music and must stay quieter than a voice or an
    // effect.
    const bool isMusic = seconds > 60;
    EXPECT_LT(measures.loudness, isMusic ? 0.1 : 0.25);
    // emplace() keeps an existing entry, so for a copy it returns the name of the sound heard
    // first, and the failure shows both names.
    EXPECT_EQ(heard.emplace(measures.fingerprint, name).first->second, name);
  }
  Audio::shutDown();
}

}  // namespace
}  // namespace landlord
