/*
 * Holds the constructor and destructor, which need Network's full definition.
 */
#include "platform/Platform.h"

#include "platform/Network.h"

Platform::Platform(PlatformParts parts) : _parts(std::move(parts)), _network(std::make_unique<Network>()) {}

Platform::~Platform() = default;
