#pragma once
// The campaign: plays map after map from a fresh save by pointer alone, as a careful player (who
// reads the report's hints, pops balloons and buys what pays) or a careless one (who keeps the
// first recipe and buys nothing), and prints one line for each map it played.
#include "tools/playtest/commands.h"

namespace Mirou::Playtest {

struct CampaignOptions {
  bool careful = true;
  bool ads = false;  // watch the rewarded ads that are offered
  int maxDays = 40;  // a map not completed within this many days ends the campaign
};

// Prints {"map": N, "days": D, "completed": true|false} for each map; returns the exit status.
int RunCampaign(Commands& commands, const CampaignOptions& options);

}  // namespace Mirou::Playtest
