using System.CodeDom;
using System.CodeDom.Compiler;
using System.IO;
using System.Reflection;
using System.Web.Services.Description;
using System.Web.Services.Discovery;

namespace VURurOrodozi.WebServices
{
    /// <summary>Generates the proxy classes of a document collection and compiles them into a loaded assembly.</summary>
    internal static class ProxyCompiler
    {
        private static readonly string[] s_references = { "System.Web.Services.dll", "System.Xml.dll" };

        /// <summary>
        /// The protocol name the importer knows for the binding: the SOAP 1.1 binding is "Soap" to the
        /// importer also when the caller names it by its configuration name HttpSoap.
        /// </summary>
        internal static string ImporterProtocolName(ClrWsdlProtocol protocol)
        {
            switch (protocol)
            {
                case ClrWsdlProtocol.Soap:
                case ClrWsdlProtocol.HttpSoap:
                    return "Soap";
                case ClrWsdlProtocol.Soap12:
                    return "Soap12";
                case ClrWsdlProtocol.HttpPost:
                    return "HttpPost";
                case ClrWsdlProtocol.HttpGet:
                    return "HttpGet";
                default:
                    throw new System.ArgumentException(string.Format(WsdlRes.sUnknownProtocol, (int)protocol));
            }
        }

        /// <summary>
        /// Switches HTTP GET and POST on in the process's web-services configuration, so that the importer
        /// generates their proxies.
        /// </summary>
        internal static void EnableGetAndPost()
        {
            System.Type section = typeof(System.Web.Services.WebService).Assembly.GetType(
                "System.Web.Services.Configuration.WebServicesSection", true);
            // Non-public in the reference framework, public (on an internal type) in Mono: look for both.
            PropertyInfo current = section.GetProperty("Current", BindingFlags.Static | BindingFlags.NonPublic | BindingFlags.Public);
            MethodInfo turnOn = section.GetMethod("TurnOnGetAndPost", BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public);
            if (current == null || turnOn == null)
                throw new System.MissingMemberException(section.FullName, current == null ? "Current" : "TurnOnGetAndPost");
            try
            {
                turnOn.Invoke(current.GetValue(null, null), null);
            }
            catch (TargetInvocationException e)
            {
                throw Common.ExceptionHelper.Rethrow(e);
            }
        }

        internal static Assembly Compile(DiscoveryClientDocumentCollection documents, ClrWsdlParameters parameters, string protocolName)
        {
            var space = new CodeNamespace();
            var unit = new CodeCompileUnit();
            unit.Namespaces.Add(space);
            var reference = new WebReference(documents, space);
            reference.ProtocolName = protocolName;
            var references = new WebReferenceCollection();
            references.Add(reference);

            CodeDomProvider provider = CodeDomProvider.CreateProvider("CSharp");
            var options = new WebReferenceOptions
            {
                CodeGenerationOptions = parameters.ImportOptions,
                Style = ServiceDescriptionImportStyle.Client,
            };
            ServiceDescriptionImporter.GenerateWebReferences(references, provider, unit, options);

            if (protocolName == "Soap" || protocolName == "Soap12")
            {
                foreach (WebReference generated in references)
                {
                    if (generated.Warnings == ServiceDescriptionImportWarnings.NoCodeGenerated)
                        throw new System.InvalidOperationException(WsdlRes.sNoProxyGenerated);
                }
            }
            return CompileAndLoad(provider, unit);
        }

        /// <summary>Compiles to a file of the platform's choosing, loads its bytes and removes every file made.</summary>
        private static Assembly CompileAndLoad(CodeDomProvider provider, CodeCompileUnit unit)
        {
            var compilerParameters = new CompilerParameters(s_references);
            CompilerResults results = null;
            try
            {
                results = provider.CompileAssemblyFromDom(compilerParameters, unit);
                if (results.Errors.Count > 0)
                    throw new System.InvalidOperationException(WsdlRes.sCompilationError + results.Errors[0].ErrorText);
                byte[] image = File.ReadAllBytes(results.PathToAssembly);
                return System.AppDomain.CurrentDomain.Load(image);
            }
            finally
            {
                RemoveCompilerFiles(compilerParameters, results);
            }
        }

        private static void RemoveCompilerFiles(CompilerParameters compilerParameters, CompilerResults results)
        {
            TempFileCollection temporary = compilerParameters.TempFiles;
            string output = results == null ? null : results.PathToAssembly;
            if (!string.IsNullOrEmpty(output))
            {
                DeleteQuietly(output);
                DeleteQuietly(Path.ChangeExtension(output, ".pdb"));
                DeleteQuietly(output + ".mdb");
            }
            temporary.KeepFiles = false;
            temporary.Delete();
            DeleteQuietly(temporary.BasePath + ".tmp");
        }

        private static void DeleteQuietly(string path)
        {
            try
            {
                if (File.Exists(path))
                    File.Delete(path);
            }
            catch (System.IO.IOException)
            {
            }
            catch (System.UnauthorizedAccessException)
            {
            }
        }
    }
}
