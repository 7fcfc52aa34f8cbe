#pragma once
// Included first by generated builders and test fixtures: the engine, the hierarchy tools and
// the component types that they name by short type name, with those types' namespaces open.
// A tree with components from elsewhere needs their headers added to the generated file.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextLabel.h"
#include "engine/render/DecalProjector.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"
#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"
#include "library/Runtime/Animators/Blinker.h"
#include "library/Runtime/Animators/BounceAnimator.h"
#include "library/Runtime/Animators/BounceLightValues.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/BounceRotator.h"
#include "library/Runtime/Animators/BounceScaler.h"
#include "library/Runtime/Animators/FollowTheLeader.h"
#include "library/Runtime/Animators/PositionMover.h"
#include "library/Runtime/Animators/Rotator.h"
#include "library/Runtime/Animators/RotatorRandomizer.h"
#include "library/Runtime/Animators/ScaleAfterDelay.h"
#include "library/Runtime/Animators/TriggerEngineAnimatorOnSimpleEvent.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Cameras/FallbackCamera.h"
#include "game/Carvings/AlphaToNormalConverter.h"
#include "game/Carvings/GlyphCaptureRigRoot.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/HeroEntrancer.h"

#include <memory>

using namespace engine;
using namespace Quintaro::Animators;
using namespace Quintaro::HierarchyAnalyzer;
using namespace Kestrane::Actors::Heroes;
using namespace Kestrane::Cameras;
using namespace Kestrane::Carvings;
using namespace Kestrane::InstanceSpawners;
using namespace Kestrane::Mechanics::Zones;
using namespace Kestrane::Physics2D3D;
using namespace Kestrane::Sections;
