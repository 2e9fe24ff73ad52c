#pragma once
// The hinge joint: see joint.h, which holds every kind of joint.

#include "engine/physics/joint.h"
