#pragma once
// Registers the component types of the platform services, audio and the event bus, so scene data can make
// them and timed calls find their methods. Run after every engine reset, after the engine's audio and
// services modules.
class ServiceTypes {
  public:
    static void Register();
};
