// The wrapper model that the generator writes into the build tree, read back for the tests: one 'class'
// line per wrapper class followed by its 'member' lines, and one 'enum' line per enumeration.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velorin::wrappers {

struct ModelMember {
    int id = -1;
    std::string kind;
    std::string name;
    std::string signature;
    std::string source;
    std::string twin;
};

struct ModelClass {
    std::string name_space;
    std::string name;
    std::string kind;
    std::string dot_net_type;
    std::string assembly;
    std::string notes;
    std::vector<ModelMember> members;

    std::string FullName() const { return name_space + "." + name; }
    bool HasNote(const std::string& note) const {
        std::istringstream in(notes);
        std::string item;
        while (std::getline(in, item, ',')) {
            if (item == note) return true;
        }
        return false;
    }
    // The members of one kind, in declaration order.
    std::vector<const ModelMember*> OfKind(const std::string& kind_name) const {
        std::vector<const ModelMember*> out;
        for (const ModelMember& m : members) {
            if (m.kind == kind_name) out.push_back(&m);
        }
        return out;
    }
    // The member with that number, or nullptr.
    const ModelMember* WithId(int id) const {
        for (const ModelMember& m : members) {
            if (m.id == id) return &m;
        }
        return nullptr;
    }
};

struct WrapperModel {
    std::map<std::string, ModelClass> classes;           // by wrapper full name
    std::map<std::string, std::string> enum_arrays;      // .NET enumeration -> its typed array
    std::multimap<std::string, std::string> by_dot_net;  // .NET type -> wrapper full names

    const ModelClass* Find(const std::string& full_name) const {
        auto it = classes.find(full_name);
        return it == classes.end() ? nullptr : &it->second;
    }
};

inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// Parses the model text; a malformed line is an error, never a silently smaller model.
inline WrapperModel ParseModel(std::istream& in) {
    WrapperModel model;
    std::string line;
    if (!std::getline(in, line) || line != "wrapper-model\t1") {
        throw std::runtime_error("not a wrapper model (format line: '" + line + "')");
    }
    ModelClass* current = nullptr;
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = Fields(line);
        if (f[0] == "class" && f.size() == 7) {
            ModelClass cls{f[1], f[2], f[3], f[4], f[5], f[6], {}};
            std::string full_name = cls.FullName();
            if (model.classes.count(full_name) != 0) {
                throw std::runtime_error("line " + std::to_string(number) + ": class " + full_name +
                                         " twice");
            }
            model.by_dot_net.emplace(cls.dot_net_type, full_name);
            current = &model.classes.emplace(full_name, std::move(cls)).first->second;
        } else if (f[0] == "member" && f.size() == 7 && current != nullptr) {
            current->members.push_back(ModelMember{std::stoi(f[1]), f[2], f[3], f[4], f[5], f[6]});
        } else if (f[0] == "enum" && f.size() == 3) {
            model.enum_arrays[f[1]] = f[2];
        } else {
            throw std::runtime_error("line " + std::to_string(number) + ": unexpected '" + line + "'");
        }
    }
    return model;
}

// The model of this build, read once per test process.
inline const WrapperModel& Model() {
    static const WrapperModel model = [] {
        std::ifstream in(VELORIN_WRAPPER_MODEL);
        if (!in)
            throw std::runtime_error(std::string("cannot read the wrapper model ") + VELORIN_WRAPPER_MODEL);
        return ParseModel(in);
    }();
    return model;
}

}  // namespace velorin::wrappers
