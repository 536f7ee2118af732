// The kinds of battles, gems and modes, and the computer player's settings.
#pragma once

#include "base/named_enum.h"

namespace wendle {

NAMED_ENUM(BattleType, WildHunt, BossRaid, Arena, ChallengeDojo, SparDojo, SparArena);

// Random never lies on the board: it stands for any kind. Per-colour arrays are ordered moon, star, sun, power
// instead.
NAMED_ENUM(ZiboGemType, Power, Moon, Star, Sun, Rainbow, Random);

// A rule that changes a whole battle. None is the last member.
NAMED_ENUM(ModeType, Headstrong, Weakstart, Nullshield, Bloodmoon, Bomber, Slasher, TriggerOverload, Overheal, Piercer,
           ShieldBash, MightSurge, HealSurge, ShieldSurge, Resourceful, Berserker, MetalArmor, CrossSlasher,
           Thunderstrike, ManaVoid, ManaSwap, None);

// How eagerly the computer player takes gems of one kind.
NAMED_ENUM(BlockAIType, Never, Low, Normal, High);

// When the computer player casts skills.
NAMED_ENUM(SkillAIType, Never, Immediate, Random);

}  // namespace wendle
