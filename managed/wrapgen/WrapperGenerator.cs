using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Builds the model of the framework wrapper classes from the platform's reference and implementation
    /// assemblies and the rule tables, and writes it as one file of the build tree.
    /// </summary>
    /// <remarks>
    /// Usage: wrapgen.exe --data &lt;folder&gt; --reference &lt;folder&gt; --implementation &lt;folder&gt;
    ///        [--model &lt;file&gt;] [--emit &lt;folder&gt; --emit-namespace &lt;namespace&gt; --emit-assembly &lt;assembly&gt;
    ///        [--emit-list &lt;file&gt;] [--library &lt;VURurOrodozi.dll&gt;]]
    /// "*" as namespace or assembly emits all of them, one file per namespace; --emit-list names the
    /// namespaces the build expects.
    /// With --library the hand-written classes that the tables let generated code use are checked against
    /// the built library.
    /// </remarks>
    public static class WrapperGenerator
    {
        public static int Main(string[] args)
        {
            Dictionary<string, string> options;
            try
            {
                options = Options(args, new[] { "--data", "--reference", "--implementation" },
                                  new[] { "--model", "--emit", "--emit-namespace", "--emit-assembly", "--emit-list", "--library" });
                if (!options.ContainsKey("--model") && !options.ContainsKey("--emit"))
                {
                    throw new ArgumentException("nothing to write: give --model, --emit or both");
                }
            }
            catch (ArgumentException e)
            {
                Console.Error.WriteLine("wrapgen: " + e.Message);
                Console.Error.WriteLine("usage: wrapgen --data <folder> --reference <folder> --implementation <folder> [--model <file>]");
                Console.Error.WriteLine("              [--emit <folder> --emit-namespace <wrapper namespace> --emit-assembly <assembly> --library <VURurOrodozi.dll>]");
                return 2;
            }
            var clock = Stopwatch.StartNew();
            try
            {
                foreach (string folder in new[] { "--reference", "--implementation" })
                {
                    if (!File.Exists(Path.Combine(options[folder], "mscorlib.dll")))
                    {
                        throw new InvalidOperationException(folder + " " + options[folder] + " holds no mscorlib.dll");
                    }
                }
                RuleTables tables = RuleTables.Load(options["--data"]);
                List<WrapperClass> classes;
                ModelBuilder builder;
                using (var reference = new AssemblyFolder(options["--reference"]))
                using (var implementation = new AssemblyFolder(options["--implementation"]))
                {
                    builder = new ModelBuilder(tables, reference, implementation);
                    classes = builder.Build();
                    if (options.ContainsKey("--emit"))
                    {
                        Emit(tables, builder, classes, options);
                    }
                }
                string text = ModelFile.Write(classes, builder.Enumerations);
                if (options.ContainsKey("--model"))
                {
                    ModelFile.Write(options["--model"], text);
                }
                foreach (string collision in builder.Collisions)
                {
                    Console.WriteLine("wrapgen: name clash settled: " + collision);
                }
                var described = new HashSet<string>(classes.Select(c => c.FullName), StringComparer.Ordinal);
                int waiting = tables.Deviations.Count(d => !described.Contains(d.ClassName));
                if (waiting > 0)
                {
                    Console.WriteLine("wrapgen: " + waiting + " deviations name classes outside this selection");
                }
                Console.WriteLine(string.Format(
                    "wrapgen: {0} classes, {1} numbered members, model {2:F1} MB; {3} types and {4} members missing from Mono placed last; {5} inexpressible members left out; {6:F1} s, peak {7} MB",
                    classes.Count, classes.Sum(c => c.Members.Count(m => m.DispId >= 0)), text.Length / 1048576.0,
                    builder.TypesMissingFromImplementation, builder.MembersMissingFromImplementation,
                    builder.InexpressibleMembers, clock.Elapsed.TotalSeconds, PeakMegabytes()));
                return 0;
            }
            catch (Exception e) when (e is IOException || e is FormatException || e is InvalidOperationException
                                      || e is UnauthorizedAccessException)
            {
                Console.Error.WriteLine("wrapgen: " + e.Message);
                return 1;
            }
        }

        /// <summary>
        /// Writes the C# classes of one wrapper namespace of one platform assembly, and the shared support
        /// class, into the emit folder.
        /// </summary>
        private static void Emit(RuleTables tables, ModelBuilder builder, List<WrapperClass> classes,
                                 Dictionary<string, string> options)
        {
            foreach (string name in new[] { "--emit-namespace", "--emit-assembly" })
            {
                if (!options.ContainsKey(name))
                {
                    throw new InvalidOperationException("--emit needs " + name);
                }
            }
            // "*" stands for every namespace or every selected assembly.
            string ns = options["--emit-namespace"];
            string assembly = options["--emit-assembly"];
            List<WrapperClass> selected = classes
                .Where(c => (ns == "*" || c.Namespace == ns) && (assembly == "*" || c.Assembly == assembly)
                            && WrapperEmitter.CanEmit(c))
                .OrderBy(c => c.Namespace, StringComparer.Ordinal).ThenBy(c => c.Name, StringComparer.Ordinal).ToList();
            if (options.ContainsKey("--library"))
            {
                CheckHandWrittenWrappers(tables, options["--library"]);
            }
            if (options.ContainsKey("--emit-list"))
            {
                CheckNamespaceList(options["--emit-list"], selected.Select(c => c.Namespace));
            }
            var emitter = new WrapperEmitter(builder.Mapping, selected, tables, builder.IsInMono);
            string folder = options["--emit"];
            foreach (IGrouping<string, WrapperClass> group in selected.GroupBy(c => c.Namespace))
            {
                ModelFile.Write(Path.Combine(folder, group.Key + ".cs"), emitter.Emit(group.Key, group));
            }
            ModelFile.Write(Path.Combine(folder, "GeneratedWrapperSupport.cs"), WrapperEmitter.SupportSource);
            Console.WriteLine(string.Format("wrapgen: emitted {0} classes of {1} ({2}); {3} members wait for later parts",
                selected.Count, ns, assembly, emitter.MembersLeftOut));
        }

        /// <summary>
        /// The build names the emitted files before they exist, from a list of namespaces; the list must name
        /// exactly the namespaces emitted.
        /// </summary>
        private static void CheckNamespaceList(string path, IEnumerable<string> emitted)
        {
            var listed = new HashSet<string>(File.ReadAllLines(path).Select(l => l.Trim())
                .Where(l => l.Length > 0 && l[0] != '#'), StringComparer.Ordinal);
            var actual = new HashSet<string>(emitted, StringComparer.Ordinal);
            var missing = actual.Where(n => !listed.Contains(n)).OrderBy(n => n, StringComparer.Ordinal).ToList();
            var extra = listed.Where(n => !actual.Contains(n)).OrderBy(n => n, StringComparer.Ordinal).ToList();
            if (missing.Count > 0 || extra.Count > 0)
            {
                throw new InvalidOperationException(string.Format(
                    "{0} does not match the emitted namespaces (not listed: {1}; listed but not emitted: {2})",
                    path, missing.Count == 0 ? "none" : string.Join(", ", missing), extra.Count == 0 ? "none" : string.Join(", ", extra)));
            }
        }

        /// <summary>The hand-written classes the table says generated code may use must do what it says.</summary>
        private static void CheckHandWrittenWrappers(RuleTables tables, string libraryPath)
        {
            using (var library = new LibraryClasses(libraryPath))
            {
                foreach (HandWrittenWrapper handWritten in tables.HandWritten.Values.Where(h => h.Wraps))
                {
                    if (!library.Wraps(handWritten.Wrapper, handWritten.DotNetType.Replace('+', '/')))
                    {
                        throw new InvalidOperationException(string.Format(
                            "handwritten.txt: {0} is marked as wrapping {1}, but the library's class lacks IClrObject or a public constructor taking it",
                            handWritten.Wrapper, handWritten.DotNetType));
                    }
                }
            }
        }

        private static Dictionary<string, string> Options(string[] args, string[] required, string[] optional)
        {
            var options = new Dictionary<string, string>(StringComparer.Ordinal);
            for (int i = 0; i < args.Length; i++)
            {
                if (!(required.Contains(args[i]) || optional.Contains(args[i])) || i + 1 == args.Length)
                {
                    throw new ArgumentException("unexpected argument '" + args[i] + "'");
                }
                options[args[i]] = args[++i];
            }
            foreach (string name in required.Where(n => !options.ContainsKey(n)))
            {
                throw new ArgumentException("missing " + name);
            }
            return options;
        }

        /// <summary>The process's peak resident memory, from the kernel's status file.</summary>
        private static long PeakMegabytes()
        {
            try
            {
                string line = File.ReadLines("/proc/self/status").FirstOrDefault(l => l.StartsWith("VmHWM:", StringComparison.Ordinal));
                return line == null ? -1 : long.Parse(line.Split((char[])null, StringSplitOptions.RemoveEmptyEntries)[1]) / 1024;
            }
            catch (IOException)
            {
                return -1;
            }
        }
    }
}
