using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Reflection
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Reflection.AssemblyName"/> for automation clients.
    /// </summary>
    [ComVisible(true)]
    public class AssemblyName : IClrObject
    {
        internal System.Reflection.AssemblyName _AssemblyName;

        public AssemblyName(System.Reflection.AssemblyName assemblyName)
        {
            _AssemblyName = assemblyName;
        }

        public AssemblyName()
        {
            _AssemblyName = new System.Reflection.AssemblyName();
        }

        public AssemblyName(string assemblyName)
        {
            _AssemblyName = new System.Reflection.AssemblyName(assemblyName);
        }

        public static implicit operator AssemblyName(System.Reflection.AssemblyName assemblyName)
        {
            return assemblyName == null ? null : new AssemblyName(assemblyName);
        }

        public static implicit operator System.Reflection.AssemblyName(AssemblyName assemblyName)
        {
            return assemblyName == null ? null : assemblyName._AssemblyName;
        }

        public static explicit operator AssemblyName(ClrObject clrObject)
        {
            if (clrObject == null)
                return null;
            return new AssemblyName((System.Reflection.AssemblyName)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(AssemblyName assemblyName)
        {
            return assemblyName == null ? null : ClrUtils.AsClrObject(assemblyName._AssemblyName);
        }

        [DispId(0)]
        public ProcessorArchitecture ProcessorArchitecture
        {
            get { return _AssemblyName.ProcessorArchitecture; }
            set { _AssemblyName.ProcessorArchitecture = value; }
        }

        [DispId(1)]
        public string Name
        {
            get { return _AssemblyName.Name; }
            set { _AssemblyName.Name = value; }
        }

        [DispId(2)]
        public string CodeBase
        {
            get { return _AssemblyName.CodeBase; }
            set { _AssemblyName.CodeBase = value; }
        }

        [DispId(3)]
        public string EscapedCodeBase
        {
            get { return _AssemblyName.EscapedCodeBase; }
        }

        [DispId(4)]
        public CultureInfo CultureInfo
        {
            get { return _AssemblyName.CultureInfo; }
            set { _AssemblyName.CultureInfo = value; }
        }

        [DispId(5)]
        public AssemblyNameFlags Flags
        {
            get { return _AssemblyName.Flags; }
            set { _AssemblyName.Flags = value; }
        }

        [DispId(6)]
        public string FullName
        {
            get { return _AssemblyName.FullName; }
        }

        [DispId(7)]
        public System.Configuration.Assemblies.AssemblyHashAlgorithm HashAlgorithm
        {
            get { return _AssemblyName.HashAlgorithm; }
            set { _AssemblyName.HashAlgorithm = value; }
        }

        [DispId(8)]
        public StrongNameKeyPair KeyPair
        {
            get { return _AssemblyName.KeyPair; }
            set { _AssemblyName.KeyPair = value; }
        }

        [DispId(9)]
        public System.Version Version
        {
            get { return _AssemblyName.Version; }
            set { _AssemblyName.Version = value; }
        }

        [DispId(10)]
        public System.Configuration.Assemblies.AssemblyVersionCompatibility VersionCompatibility
        {
            get { return _AssemblyName.VersionCompatibility; }
            set { _AssemblyName.VersionCompatibility = value; }
        }

        [DispId(11)]
        public string CultureName
        {
            get { return _AssemblyName.CultureName; }
            set { _AssemblyName.CultureName = value; }
        }

        [DispId(12)]
        public AssemblyContentType ContentType
        {
            get { return _AssemblyName.ContentType; }
            set { _AssemblyName.ContentType = value; }
        }

        [DispId(13)]
        public override string ToString()
        {
            return _AssemblyName.ToString();
        }

        [DispId(14)]
        public byte[] GetPublicKey()
        {
            return _AssemblyName.GetPublicKey();
        }

        [DispId(15)]
        public byte[] GetPublicKeyToken()
        {
            return _AssemblyName.GetPublicKeyToken();
        }

        [DispId(16)]
        public void SetPublicKey(ByteArray publicKey)
        {
            _AssemblyName.SetPublicKey(ListConversions.ToBytes(publicKey));
        }

        [DispId(17)]
        public void SetPublicKeyToken(ByteArray publicKeyToken)
        {
            _AssemblyName.SetPublicKeyToken(ListConversions.ToBytes(publicKeyToken));
        }

        [DispId(18)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            _AssemblyName.GetObjectData(info, context);
        }

        [DispId(19)]
        public object Clone()
        {
            return _AssemblyName.Clone();
        }

        [DispId(20)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(_AssemblyName.Clone());
        }

        [DispId(21)]
        public void OnDeserialization(object sender)
        {
            _AssemblyName.OnDeserialization(ClrUtils.UnwrapObject(sender));
        }

        [DispId(22)]
        public void OnDeserialization(ClrObject sender)
        {
            _AssemblyName.OnDeserialization(ClrUtils.UnwrapObject(sender));
        }

        [DispId(23)]
        public override bool Equals(object obj)
        {
            return _AssemblyName.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(24)]
        public bool Equals(ClrObject obj)
        {
            return _AssemblyName.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(25)]
        public override int GetHashCode()
        {
            return _AssemblyName.GetHashCode();
        }

        [DispId(26)]
        public System.ICloneable AsICloneable()
        {
            return _AssemblyName;
        }

        [DispId(27)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return _AssemblyName;
        }

        [DispId(28)]
        public System.Runtime.Serialization.IDeserializationCallback AsIDeserializationCallback()
        {
            return _AssemblyName;
        }

        [DispId(29)]
        public System.Runtime.InteropServices._AssemblyName AsIAssemblyName()
        {
            return _AssemblyName;
        }

        [DispId(30)]
        public new Type GetType()
        {
            return new Type(_AssemblyName.GetType());
        }

        [DispId(31)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }

        [DispId(32)]
        public object Unwrap()
        {
            return _AssemblyName;
        }

        [DispId(33)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_AssemblyName);
        }

        [DispId(34)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_AssemblyName);
        }
    }
}
