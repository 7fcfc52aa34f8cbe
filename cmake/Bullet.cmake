# Bullet's LinearMath, BulletCollision and BulletDynamics as one static library, built from
# Debian's source package of the version Debian ships as libbullet3.24 (scripts/install-deps
# fetches it into .cache/). Linked in, it costs a run no mapping of three shared libraries and
# none of their symbol relocations at start, which were a good share of a short tool run.
#
# Single precision and no defines, as Debian's shared library (pkg-config --cflags bullet adds
# none), so the library and our code agree on every Bullet type. Always optimised as Debian
# built it (-O2, no sanitizers, assertions off): it is not our code to debug, and a Debug build
# should step the same simulation as a release build.
set(KESTRANE_BULLET_SOURCE "${CMAKE_SOURCE_DIR}/.cache/bullet-src/bullet-3.24+dfsg-2")
set(bullet_src "${KESTRANE_BULLET_SOURCE}/src")
if(NOT EXISTS "${bullet_src}/btBulletDynamicsAll.cpp")
  message(FATAL_ERROR "Bullet's source is missing in ${KESTRANE_BULLET_SOURCE}: run scripts/install-deps (make deps)")
endif()

# The three unity files hold every source file of the three libraries but LinearMath's task
# scheduler, which nothing here uses.
add_library(bullet STATIC
  ${bullet_src}/btLinearMathAll.cpp
  ${bullet_src}/btBulletCollisionAll.cpp
  ${bullet_src}/btBulletDynamicsAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${bullet_src})
set_target_properties(bullet PROPERTIES
  COMPILE_OPTIONS "-O2;-w"
  COMPILE_DEFINITIONS "NDEBUG"
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
