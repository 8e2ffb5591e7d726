using System.Collections.Generic;

namespace VURurOrodozi.Common
{
    // The parser of generic names whose arguments the platform resolver does not find: the platform
    // searches only the core library and the calling assembly for a constructed name, and an assembly's
    // own GetType finds no constructed name at all. Arguments come in double brackets
    // (List`1[[System.Int32]], which also allows assembly-qualified arguments), single brackets
    // (Dictionary`2[System.String,System.Int32]) or both mixed; each is resolved with the whole search.
    internal static partial class TypeResolver
    {
        // Each generic argument is resolved with the whole search again, so a name nested without end
        // would take without end; names whose generic arguments nest deeper than any real type name
        // are not searched.
        internal const int MaxGenericNesting = 32;

        internal const string sGenericNestingTooDeep =
            "Type cannot be found: its generic arguments nest deeper than {0} levels: {1}";

        [System.ThreadStatic]
        private static int t_genericParserDepth;

        /// <summary>
        /// How deep the name's generic argument lists nest: a "[" right after "`" and a count opens a
        /// list; the brackets around one argument and array brackets do not count.
        /// </summary>
        internal static int GenericNesting(string name)
        {
            var opened = new List<bool>();
            int depth = 0;
            int deepest = 0;
            for (int i = 0; i < name.Length; i++)
            {
                char c = name[i];
                if (c == '[')
                {
                    bool list = OpensArgumentList(name, i);
                    opened.Add(list);
                    if (list)
                        deepest = System.Math.Max(deepest, ++depth);
                }
                else if (c == ']' && opened.Count > 0)
                {
                    if (opened[opened.Count - 1])
                        depth--;
                    opened.RemoveAt(opened.Count - 1);
                }
            }
            return deepest;
        }

        /// <summary>Whether the "[" at <paramref name="open"/> follows a generic marker ("`" and digits).</summary>
        private static bool OpensArgumentList(string name, int open)
        {
            int i = open - 1;
            while (i >= 0 && name[i] == ' ')
                i--;
            int digitsEnd = i;
            while (i >= 0 && char.IsDigit(name[i]))
                i--;
            return i < digitsEnd && i >= 0 && name[i] == '`';
        }

        /// <summary>The error of a miss: the nesting limit when that is the cause, else "Type cannot be found".</summary>
        private static System.Exception NotFound(string typeName)
        {
            if (typeName != null && GenericNesting(typeName) > MaxGenericNesting)
            {
                const int shown = 120;
                string start = typeName.Length > shown ? typeName.Substring(0, shown) + "..." : typeName;
                return new System.Exception(string.Format(sGenericNestingTooDeep, MaxGenericNesting, start));
            }
            return new System.Exception(string.Format(ClrRes.sTypeNotFound, typeName));
        }

        /// <summary>
        /// Splits the trailing array, pointer and by-reference marks off a type name ("[]", "[,]", "*",
        /// "&amp;"), so that they are applied to the constructed type instead of being lost.
        /// </summary>
        private static string SplitTypeSuffix(string name, List<string> suffixes)
        {
            while (name.Length > 0)
            {
                char last = name[name.Length - 1];
                if (last == '&' || last == '*')
                {
                    suffixes.Insert(0, last.ToString());
                    name = name.Substring(0, name.Length - 1).TrimEnd();
                    continue;
                }
                if (last != ']')
                    break;
                int open = name.LastIndexOf('[');
                if (open < 0)
                    break;
                string inside = name.Substring(open + 1, name.Length - open - 2);
                if (inside.Trim(',', ' ').Length != 0)
                    break;
                suffixes.Insert(0, name.Substring(open));
                name = name.Substring(0, open).TrimEnd();
            }
            return name;
        }

        private static System.Type ApplyTypeSuffixes(System.Type type, List<string> suffixes)
        {
            foreach (string suffix in suffixes)
            {
                if (suffix == "&")
                    type = type.MakeByRefType();
                else if (suffix == "*")
                    type = type.MakePointerType();
                else
                {
                    int rank = suffix.Split(',').Length;
                    type = rank == 1 && suffix.IndexOf(',') < 0 ? type.MakeArrayType() : type.MakeArrayType(rank);
                }
            }
            return type;
        }

        /// <summary>The index of the "]" that closes the "[" at <paramref name="open"/>, or -1.</summary>
        private static int MatchingBracket(string text, int open)
        {
            int depth = 0;
            for (int i = open; i < text.Length; i++)
            {
                if (text[i] == '[')
                    depth++;
                else if (text[i] == ']' && --depth == 0)
                    return i;
            }
            return -1;
        }

        /// <summary>
        /// The arguments of a generic argument list, split at its top-level commas; an argument written
        /// in its own brackets loses them. Null when the list is malformed.
        /// </summary>
        private static List<string> SplitGenericArguments(string list)
        {
            var arguments = new List<string>();
            int depth = 0;
            int start = 0;
            for (int i = 0; i <= list.Length; i++)
            {
                char c = i < list.Length ? list[i] : ',';
                if (c == '[')
                    depth++;
                else if (c == ']')
                    depth--;
                else if (c == ',' && depth == 0)
                {
                    string argument = list.Substring(start, i - start).Trim();
                    if (argument.Length > 0 && argument[0] == '[' && MatchingBracket(argument, 0) == argument.Length - 1)
                        argument = argument.Substring(1, argument.Length - 2).Trim();
                    if (argument.Length == 0)
                        return null;
                    arguments.Add(argument);
                    start = i + 1;
                }
                if (depth < 0)
                    return null;
            }
            return depth == 0 ? arguments : null;
        }

        /// <summary>
        /// The constructed type of a generic name: the main type is the text before the first "[", its
        /// arguments the list up to the matching "]" (text after it is ignored, apart from the array,
        /// pointer and by-reference marks). Null when any part is not found.
        /// </summary>
        private static System.Type ParseGenericName(string typeName)
        {
            var suffixes = new List<string>();
            string name = SplitTypeSuffix(typeName.Trim(), suffixes);
            int open = name.IndexOf('[');
            if (open <= 0 || name.IndexOf('`') < 0 || name.IndexOf('`') > open)
                return null;
            int close = MatchingBracket(name, open);
            if (close < 0)
                return null;
            List<string> names = SplitGenericArguments(name.Substring(open + 1, close - open - 1));
            if (names == null)
                return null;
            var arguments = new System.Type[names.Count];
            for (int i = 0; i < names.Count; i++)
            {
                arguments[i] = GetType(names[i], false);
                if (arguments[i] == null)
                    return null;
            }
            System.Type main = GetType(name.Substring(0, open).Trim(), false);
            if (main == null || !main.IsGenericTypeDefinition)
                return null;
            return ApplyTypeSuffixes(main.MakeGenericType(arguments), suffixes);
        }
    }
}
