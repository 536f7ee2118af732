// The tournament's start screen.
#include "battle/scene/competition/competition_scenes.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/team/competition.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/timer_constants.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Game time runs five times as fast, so a wait of 3 game seconds takes 0.6 real ones.
constexpr float TOURNAMENT_TIME_SCALE = 5;

class AutoPVPLoaderController final : public Component {
 public:
  void StartPVP() {
    PlayClick();
    TimerConstants::UpdateSpeed(/*fastSpeed=*/false);
    Time::SetScale(TOURNAMENT_TIME_SCALE);

    // The session carries the tournament from scene to scene, and starting again replaces the one
    // it held. It has to be there before the next scene loads, because the bracket comes straight
    // back here when it finds none.
    const auto competition = ZiboSessionHelper::Instance().competition = MakeRef<CompetitionObj>();
    competition->InitiateTeams(ZiboDatabaseHelper::GetTeamList());
    competition->InitializeFirstRound();
    ZiboTransitionController::LoadScene(Scene::COMPETITION_SIMULATION);
  }
};

}  // namespace

void BuildAutoPVPLoaderScene(Node& root) {
  auto& loader = root.Add<AutoPVPLoaderController>();
  AddBackdrop(root, "Backdrops/Arena");

  const PanelFrame popup = AddPopup(root, "StartPopup", "Tournament");
  AddIcon(popup.body, "Trophy", "Icons/Arena", 220);
  AddParagraph(popup.body, "Text_Description",
               "Sixteen teams, each pairing the best of five. The computer plays both sides.");
  AddTextButton(AddButtonRow(popup.body), "Button_Start", "Start", Tone::Main, HANDLER(loader, StartPVP), "Icons/Play");
  // Nothing else in this scene opens the popup, so it is shown as soon as it is built.
  popup.root.SetActive(true);
}

}  // namespace wendle
