using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>The base of the classes generated for projections with <c>new(...)</c>.</summary>
    [ComVisible(true)]
    public abstract class ClrDynamicClass : IClrObject
    {
        /// <summary>"{Name=value, ...}" over the public instance properties; a null value shows as nothing.</summary>
        [DispId(0)]
        public override string ToString()
        {
            PropertyInfo[] props = base.GetType().GetProperties(BindingFlags.Instance | BindingFlags.Public);
            var sb = new StringBuilder();
            sb.Append('{');
            for (int i = 0; i < props.Length; i++)
            {
                if (i > 0)
                    sb.Append(", ");
                sb.Append(props[i].Name);
                sb.Append('=');
                sb.Append(props[i].GetValue(this, null));
            }
            sb.Append('}');
            return sb.ToString();
        }

        [DispId(1)]
        public object Unwrap()
        {
            return this;
        }

        [DispId(2)]
        public override bool Equals(object obj)
        {
            return ReferenceEquals(this, obj);
        }

        [DispId(3)]
        public override int GetHashCode()
        {
            return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(this);
        }

        [DispId(4)]
        public new Type GetType()
        {
            return new Type(base.GetType());
        }

        [DispId(5)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(this);
        }

        [DispId(6)]
        public ClrObject AsClrObject()
        {
            return new ClrObject((object)this);
        }
    }
}
