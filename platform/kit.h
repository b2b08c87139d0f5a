// The game programming kit: every operation the game calls.
#pragma once
#include "platform/kit_types.h"
#include "platform/kit_system.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_audio.h"
