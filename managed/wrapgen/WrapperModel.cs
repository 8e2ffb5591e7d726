using System.Collections.Generic;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>The kinds of wrapper class, as the model file spells them.</summary>
    internal static class WrapperKinds
    {
        public const string Class = "class";
        public const string Structure = "struct";
        public const string Interface = "interface";
        public const string Generic = "generic";
        public const string Helper = "helper";
        public const string StaticType = "static";
        public const string Delegate = "delegate";
        public const string GenericDelegate = "generic-delegate";
    }

    /// <summary>The kinds of numbered member, as the model file spells them.</summary>
    internal static class MemberKinds
    {
        public const string Property = "property";     // a .NET property, or a public field shown as one
        public const string Event = "event";           // one of the methods that attach or detach handlers
        public const string Method = "method";         // a forwarding method
        public const string Accessor = "accessor";     // As<Base>() or As<Interface>()
        public const string Common = "common";         // GetType, GetWrappedType, Unwrap, AsPointer, AsClrObject
        public const string Invoke = "invoke";         // the signature of a mirror delegate (no number)
    }

    /// <summary>One member of a wrapper class with its dispatch identifier and wrapper signature.</summary>
    internal sealed class WrapperMember
    {
        public int DispId = -1;         // -1 for members without a number (a delegate's signature)
        public string Kind;
        public string Name;
        public string Signature;        // C# signature in wrapper types, e.g. "VURurOrodozi.Version Clone()"
        public string Source;           // the .NET member it forwards to, as a member key; "-" for its own
        public string Twin = "";        // "object": the ClrObject overload or _ twin; "item": an item twin; "base": As<Base>()
        public bool NumberedLast;       // takes the number after all other members
        public int FixedDispId = -1;    // a number fixed by a deviation
        public IMemberDefinition Definition;    // the .NET member (or, for an accessor, type) behind it
    }

    /// <summary>One wrapper class: what it is called, what it wraps and its numbered members.</summary>
    internal sealed class WrapperClass
    {
        public string Namespace;
        public string Name;
        public string Kind;
        public string DotNetType;       // the wrapped type, as a member key ("System.Version")
        public string Assembly;         // its platform assembly
        public string Note = "";        // why the name or the numbers depart from the plain rule
        public List<WrapperMember> Members = new List<WrapperMember>();
        public List<int> Gaps = new List<int>();
        public TypeDefinition Type;     // the wrapped .NET type

        public string FullName
        {
            get { return Namespace + "." + Name; }
        }
    }
}
