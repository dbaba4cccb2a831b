#pragma once

// The lists by which a component or a plain record meets scene data. They stand in the public part of the class.

/// The fields that scene data may set. The one list loads them, checks them and carries them into a copy.
#define SCENE_FIELDS(...)                               \
    template <class Visitor>                            \
    void listFields(Visitor& visit) {                   \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The same for a class whose base has fields too.
#define SCENE_FIELDS_AFTER(Base, ...)     \
    template <class Visitor>              \
    void listFields(Visitor& visit) {     \
        Base::listFields(visit);          \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The operations that scene data may bind to a control, inherited ones included. Each takes nothing, or one bool,
/// int, float, string or `Ref<Object>`.
#define SCENE_HANDLERS(...) EMBER_OPERATION_LIST(listHandlers, __VA_ARGS__)

/// The operations that a message from the Android side may reach. Each takes one string.
#define SCENE_MESSAGES(...) EMBER_OPERATION_LIST(listMessages, __VA_ARGS__)

#define EMBER_OPERATION_LIST(list, ...)             \
    template <class Self, class Visitor>            \
    static void list(Visitor& visit) {              \
        EMBER_RESCAN(EMBER_VISIT_EACH(__VA_ARGS__)) \
    }
#define EMBER_VISIT_EACH(name, ...)         \
    visit.template add<&Self::name>(#name); \
    __VA_OPT__(EMBER_VISIT_REST EMBER_PARENS(__VA_ARGS__))
#define EMBER_VISIT_REST() EMBER_VISIT_EACH
#define EMBER_PARENS ()
#define EMBER_RESCAN(...) EMBER_RESCAN16(EMBER_RESCAN16(EMBER_RESCAN16(__VA_ARGS__)))
#define EMBER_RESCAN16(...) EMBER_RESCAN4(EMBER_RESCAN4(EMBER_RESCAN4(EMBER_RESCAN4(__VA_ARGS__))))
#define EMBER_RESCAN4(...) EMBER_RESCAN1(EMBER_RESCAN1(EMBER_RESCAN1(EMBER_RESCAN1(__VA_ARGS__))))
#define EMBER_RESCAN1(...) __VA_ARGS__
