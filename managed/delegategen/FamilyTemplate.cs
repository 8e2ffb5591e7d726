using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;
using System.Text.RegularExpressions;

namespace VURurOrodozi.Tools
{
    /// <summary>Reads the template and writes the classes of a family from it.</summary>
    internal sealed class FamilyTemplate
    {
        private static readonly Regex Placeholder = new Regex(@"\{([A-Za-z]+)\}");
        private static readonly string[] Parts = { "head", "member", "tail" };
        private static readonly string[] Repeats = { "each-type", "each-parameter" };
        private static readonly string[] Conditions = { "void", "object", "value" };
        private const string DispIdMarker = "[DispId(#)]";

        private readonly List<TemplateSection> m_sections = new List<TemplateSection>();
        private readonly string m_name;

        public FamilyTemplate(string path)
        {
            string name = m_name = Path.GetFileName(path);
            TemplateSection current = null;
            var text = new StringBuilder();
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; i++)
            {
                string line = lines[i];
                if (line.StartsWith("@@", StringComparison.Ordinal))
                {
                    Close(current, text);
                    current = ParseHeader(line.Substring(2), name, i + 1);
                    m_sections.Add(current);
                }
                else if (current != null)
                {
                    text.Append(line).Append('\n');
                }
                else if (line.Trim().Length != 0 && !line.StartsWith("#", StringComparison.Ordinal))
                {
                    throw new FormatException(string.Format("{0}:{1}: text before the first section", name, i + 1));
                }
            }
            Close(current, text);
        }

        private static void Close(TemplateSection section, StringBuilder text)
        {
            if (section != null)
                section.Text = text.ToString().TrimEnd('\n');
            text.Clear();
        }

        private static TemplateSection ParseHeader(string header, string name, int line)
        {
            string[] words = header.Split(new[] { ' ', '\t' }, StringSplitOptions.RemoveEmptyEntries);
            if (words.Length < 2 || !(Parts.Contains(words[1]) && (words[0] != "file" || words[1] != "member")))
                throw new FormatException(string.Format("{0}:{1}: expected '@@ <kind> head|member|tail'", name, line));
            var section = new TemplateSection { Kind = words[0], Part = words[1], When = Conditions };
            for (int w = 2; w < words.Length; w++)
            {
                if (Repeats.Contains(words[w]) && section.Part == "member")
                    section.Repeat = words[w];
                else if (words[w] == "when" && w + 1 < words.Length)
                    section.When = words[++w].Split('|');
                else
                    throw new FormatException(string.Format("{0}:{1}: unexpected '{2}'", name, line, words[w]));
                if (section.When.Any(c => !Conditions.Contains(c)))
                    throw new FormatException(string.Format("{0}:{1}: unknown result condition in '{2}'", name, line, header.Trim()));
            }
            return section;
        }

        public bool Knows(string kind)
        {
            return m_sections.Any(s => s.Kind == kind);
        }

        /// <summary>The file of one family: the file head, each class, the file tail.</summary>
        public string Write(Family family)
        {
            var classes = family.Classes().Select(WriteClass);
            var file = new StringBuilder();
            file.Append(Section("file", "head")).Append('\n');
            file.Append(string.Join("\n\n", classes)).Append('\n');
            file.Append(Section("file", "tail")).Append('\n');
            return file.ToString();
        }

        private string Section(string kind, string part)
        {
            TemplateSection section = m_sections.FirstOrDefault(s => s.Kind == kind && s.Part == part);
            return section == null ? "" : section.Text;
        }

        // Sections in template order; each DispId marker takes the class's next number.
        private string WriteClass(FamilyClass wrapper)
        {
            Dictionary<string, string> values = wrapper.Values();
            var chunks = new List<string>();
            foreach (TemplateSection section in m_sections.Where(s => s.Kind == wrapper.Family.Kind))
            {
                if (!section.When.Contains(wrapper.ResultKind))
                    continue;
                if (section.Repeat == "each-type")
                {
                    for (int i = 0; i < wrapper.TypeNames.Length; i++)
                    {
                        values["TypeName"] = wrapper.TypeNames[i];
                        values["TypeIndex"] = i.ToString(CultureInfo.InvariantCulture);
                        chunks.Add(Fill(section, values));
                    }
                }
                else if (section.Repeat == "each-parameter")
                {
                    foreach (FamilyParameter parameter in wrapper.Parameters)
                    {
                        values["Property"] = parameter.Property;
                        chunks.Add(Fill(section, values));
                    }
                }
                else
                {
                    chunks.Add(Fill(section, values));
                }
            }
            string text = string.Join("\n\n", chunks);
            var numbered = new StringBuilder();
            int next = 0, from = 0;
            for (int at = text.IndexOf(DispIdMarker, StringComparison.Ordinal); at >= 0;
                 at = text.IndexOf(DispIdMarker, from, StringComparison.Ordinal))
            {
                numbered.Append(text, from, at - from).Append("[DispId(").Append(next++).Append(")]");
                from = at + DispIdMarker.Length;
            }
            return numbered.Append(text, from, text.Length - from).ToString();
        }

        private string Fill(TemplateSection section, Dictionary<string, string> values)
        {
            return Placeholder.Replace(section.Text, match =>
            {
                string value;
                if (!values.TryGetValue(match.Groups[1].Value, out value))
                    throw new FormatException(string.Format("{0}: unknown placeholder '{1}' in the {2} {3} section",
                                                            m_name, match.Value, section.Kind, section.Part));
                return value;
            });
        }
    }
}
