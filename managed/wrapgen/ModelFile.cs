using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// The wrapper model as one text file that later generators and the tests read: a 'class' line per
    /// wrapper class, each followed by a 'member' line per member, fields separated by tabs.
    /// </summary>
    internal static class ModelFile
    {
        public const string FormatLine = "wrapper-model\t1";

        private const string Legend =
            "# class\t<namespace>\t<name>\t<kind>\t<.NET type>\t<assembly>\t<notes>\n" +
            "# member\t<dispatch id, -1 for none>\t<kind>\t<name>\t<wrapper signature>\t<.NET member or ->\t<twin>\n" +
            "#   twin: object (the ClrObject overload or _ twin), item (the ClrObject Item), base (As<Base>), or -\n" +
            "# enum\t<.NET enumeration, which has no wrapper>\t<its typed array>\n";

        public static string Write(IEnumerable<WrapperClass> classes, IEnumerable<KeyValuePair<string, string>> enumerations)
        {
            var text = new StringBuilder();
            text.Append(FormatLine).Append('\n').Append(Legend);
            foreach (KeyValuePair<string, string> enumeration in enumerations.OrderBy(e => e.Key, StringComparer.Ordinal))
            {
                text.Append("enum\t").Append(enumeration.Key).Append('\t').Append(enumeration.Value).Append('\n');
            }
            foreach (WrapperClass wrapper in classes.OrderBy(c => c.FullName, StringComparer.Ordinal))
            {
                text.Append("class\t").Append(wrapper.Namespace).Append('\t').Append(wrapper.Name).Append('\t')
                    .Append(wrapper.Kind).Append('\t').Append(wrapper.DotNetType).Append('\t').Append(wrapper.Assembly)
                    .Append('\t').Append(wrapper.Note.Length == 0 ? "-" : wrapper.Note).Append('\n');
                foreach (WrapperMember member in wrapper.Members)
                {
                    text.Append("member\t").Append(member.DispId.ToString(CultureInfo.InvariantCulture)).Append('\t')
                        .Append(member.Kind).Append('\t').Append(member.Name).Append('\t').Append(member.Signature)
                        .Append('\t').Append(member.Source).Append('\t').Append(member.Twin.Length == 0 ? "-" : member.Twin)
                        .Append('\n');
                }
            }
            return text.ToString();
        }

        /// <summary>Writes the file whole or not at all: a reader never sees half a model.</summary>
        public static void Write(string path, string text)
        {
            Directory.CreateDirectory(Path.GetDirectoryName(Path.GetFullPath(path)));
            string temporary = path + ".tmp";
            File.WriteAllText(temporary, text);
            if (File.Exists(path))
            {
                File.Delete(path);
            }
            File.Move(temporary, path);
        }
    }
}
